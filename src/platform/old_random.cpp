#include "platform/old_random.h"

#include <cstring>

namespace varendil::platform {

void OldRandom::randomize(double seed)
{
    // The seed's bits are folded into the middle of the state, keeping its low byte.
    std::uint64_t bits = 0;
    std::memcpy(&bits, &seed, sizeof bits);
    const auto high = std::uint32_t(bits >> 32);
    const std::uint32_t folded = ((high & 0xFFFFu) ^ (high >> 16)) << 8;
    state_ = (state_ & 0xFF0000FFu) | (folded & 0x00FFFF00u);
    state_ &= 0xFFFFFFu;
}

double OldRandom::next()
{
    state_ = (state_ * 1140671485u + 12820163u) & 0xFFFFFFu;
    return double(state_) / 16777216.0;
}

}  // namespace varendil::platform
