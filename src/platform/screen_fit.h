#pragma once

#include <QPoint>
#include <QRect>

namespace varendil::platform {

// Where a window goes to lie wholly inside `area`, moved as little as
// possible; a window larger than the area keeps to its top left corner.
QPoint keptInside(const QRect& window, const QRect& area);

}  // namespace varendil::platform
