#include "platform/fonts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <QFontMetrics>

namespace varendil::platform {

QString substituteFamily(const QString& windowsName)
{
    static const std::array<std::pair<const char*, const char*>, 7> table = {{
        {"MS Sans Serif", "Liberation Sans"},
        {"Arial", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Segoe Script", "Dancing Script"},
        {"Segoe Print", "Dancing Script"},
        {"Old English Text MT", "Blankenburg_UNZ1A"},
        {"Comic Sans MS", "Comic Neue"},
    }};
    for (const auto& [from, to] : table) {
        if (windowsName.compare(QLatin1String(from), Qt::CaseInsensitive) == 0) {
            return QString::fromLatin1(to);
        }
    }
    return windowsName;
}

namespace {

struct DesignedPitch {
    const char* face;
    double size;
    int pixels;
};

// Only sizes with a panel to measure against are listed; the others keep the
// look-alike's own line height.
constexpr std::array<DesignedPitch, 2> kDesignedPitches = {{
    // The short reading's panel: four lines in 80 pixels.
    {"MS Sans Serif", 12, 20},
    // The welcome subtitle: three lines above the software line.
    {"Segoe Script", 15.75, 23},
}};

}  // namespace

int linePitch(const FontSpec& style)
{
    for (const DesignedPitch& designed : kDesignedPitches) {
        if (style.name.compare(QLatin1String(designed.face), Qt::CaseInsensitive) == 0 &&
            std::abs(style.size - designed.size) < 0.01) {
            return designed.pixels;
        }
    }
    return QFontMetrics(toQFont(style)).height();
}

QFont toQFont(const FontSpec& style)
{
    QFont font(substituteFamily(style.name));
    // The windows are laid out in pixels of a 96-dpi screen, so the type is
    // sized in those pixels too: a screen reporting another dpi must not make
    // captions wrap differently from their layout.
    const double points = style.size > 0 ? style.size : 8.25;
    font.setPixelSize(std::max(1, int(std::lround(points * 96.0 / 72.0))));
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    font.setStrikeOut(style.strikethru);
    return font;
}

}  // namespace varendil::platform
