#include "platform/windows1252.h"

#include <array>

namespace varendil::platform {

namespace {

// Where Windows-1252 differs from Latin-1; zero marks the unassigned bytes.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

}  // namespace

QString fromWindows1252(QByteArrayView bytes, UnassignedBytes unassigned)
{
    const char16_t missing = unassigned == UnassignedBytes::Replacement ? char16_t(0xFFFD) : char16_t(0);
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        if (b < 0x80 || b >= 0xA0) {
            *out++ = QChar(b);
            continue;
        }
        const char16_t mapped = kHigh[std::size_t(b - 0x80)];
        *out++ = QChar(mapped != 0 ? mapped : (missing != 0 ? missing : char16_t(b)));
    }
    return text;
}

}  // namespace varendil::platform
