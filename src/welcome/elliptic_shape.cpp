#include "welcome/elliptic_shape.h"

#include <QPainter>
#include <QRect>
#include <cmath>

#include "platform/services.h"

namespace varendil {

using namespace platform;

int pixelsRoundedEven(int twips, int twipsPerPixel)
{
    return int(std::nearbyint(double(twips) / double(twipsPerPixel)));
}

void EllipticShape::load(Form& form, const Shape* outline)
{
    // The ellipse is bounded by (left, top, right, bottom) with right and bottom
    // the window's own size; the shape service takes a corner and a size.
    const int right = pixelsRoundedEven(form.widthTwips(), kTwipsPerPixel);
    const int bottom = pixelsRoundedEven(form.heightTwips(), kTwipsPerPixel);
    const QRect bounds(regionLeft, regionTop, right - regionLeft, bottom - regionTop);
    services().windowShape->setEllipticRegion(form.window(), bounds,
                                              outline ? outline->outerEdge() : QRectF());
}

void EllipticShape::paint(Form& form, QPainter& p)
{
    const int w = pixelsRoundedEven(form.widthTwips(), kTwipsPerPixel);
    const int h = pixelsRoundedEven(form.heightTwips(), kTwipsPerPixel);
    p.fillRect(QRect(0, 0, w, h), toQColor(fill));
}

void EllipticShape::unload() {}

}  // namespace varendil
