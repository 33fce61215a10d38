#include "platform/geometry.h"

namespace varendil::platform {

QColor toQColor(OleColor color)
{
    if (color & 0x80000000u) {
        // The classic desktop scheme the program was drawn for: white highlights and
        // backgrounds, black text, a light grey for the scroll bars.
        switch (color & 0xFFu) {
            case 0x05:
            case 0x14:
                return QColor(255, 255, 255);
            case 0x00:
                return QColor(200, 200, 200);
            default:
                return QColor(0, 0, 0);
        }
    }
    return QColor(int(color & 0xFFu), int((color >> 8) & 0xFFu), int((color >> 16) & 0xFFu));
}

}  // namespace varendil::platform
