/*
 * Clamps a window's corner into an area; a window too wide or too tall aligns to the area's left
 * or top.
 */
#include "platform/screen_fit.h"

#include <algorithm>

namespace varendil::platform {

QPoint keptInside(const QRect& window, const QRect& area)
{
    const int x = std::max(area.left(), std::min(window.left(), area.right() + 1 - window.width()));
    const int y = std::max(area.top(), std::min(window.top(), area.bottom() + 1 - window.height()));
    return {x, y};
}

}  // namespace varendil::platform
