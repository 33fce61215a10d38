#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <cstdint>

namespace varendil::platform {

// Positions stay in twips everywhere in the program so that they can be read
// side by side with the old window layouts; only the widget edge converts.
inline constexpr int kTwipsPerPixel = 15;

constexpr int twipsToPixels(int twips)
{
    // Rounded to nearest, halves away from zero, so that -120 twips maps to -8 px.
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}
constexpr int pixelsToTwips(int pixels)
{
    return pixels * kTwipsPerPixel;
}

// A control's place in twips: Left, Top, Width, Height.
struct TwipsRect {
    int left, top, width, height;
};

inline QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

// Colours are kept as the old 24-bit values with red in the low byte. Values with
// the high bit set name a system colour, resolved when painting.
using OleColor = std::uint32_t;

inline constexpr OleColor kBlack = 0x000000;
inline constexpr OleColor kRed = 0x0000FF;
inline constexpr OleColor kBlue = 0xFF0000;
inline constexpr OleColor kSysWindowBackground = 0x80000005;
inline constexpr OleColor kSysWindowText = 0x80000008;
inline constexpr OleColor kSysButtonText = 0x80000012;
inline constexpr OleColor kSysButtonHighlight = 0x80000014;
inline constexpr OleColor kSysScrollBar = 0x80000000;

// The colour labels get when a window does not name one.
inline constexpr OleColor kDefaultLabelForeColor = kSysButtonText;

QColor toQColor(OleColor color);

}  // namespace varendil::platform
