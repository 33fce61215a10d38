#pragma once

#include <QRect>
#include <QRectF>
#include <memory>

#include "platform/services.h"

namespace varendil::platform {

// The ellipse a shaped window shows: the one its region is bounded by, or,
// where the window draws an oval outline along its edge, that outline's outer
// edge, so that the two line up all round.
QRectF visibleEllipse(const QRect& region, const QRectF& outline);

// Whether a compositing manager runs on the program's screen: only then can
// a window's edge be blended with whatever lies beneath it.
bool desktopComposites();

// On a compositing desktop the ellipse's edge is drawn antialiased on a
// translucent window; elsewhere the window is clipped to a shape mask, whose
// edge steps from pixel to pixel.
std::unique_ptr<WindowShapeService> makeQtWindowShape();

}  // namespace varendil::platform
