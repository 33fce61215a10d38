#pragma once

#include <cstdint>

namespace varendil::platform {

// The old runtime's 24-bit linear congruential generator, so that a seeded run
// lays the stones out the way the original did for the same seed.
class OldRandom {
public:
    void randomize(double seed);
    double next();
    std::uint32_t state() const { return state_; }

private:
    std::uint32_t state_ = 0x50000;
};

}  // namespace varendil::platform
