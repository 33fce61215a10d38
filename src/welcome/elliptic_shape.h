#pragma once

#include "platform/form.h"
#include "platform/geometry.h"

class QPainter;

namespace varendil {

// The oval outline shared by the welcome and credits windows: the window is
// clipped to an ellipse, so its corners show what lies beneath and take no
// clicks, and a plain fill is painted under the controls at every paint. Qt's
// own double buffering stands in for an off-screen copy of that fill.
struct EllipticShape {
    // Where the ellipse's bounding box starts, in pixels of the window; it ends
    // at the window's right and bottom edges.
    int regionLeft;
    int regionTop;
    platform::OleColor fill;

    // The shape steps of a window's load: sets the window's elliptic mask. A
    // window that draws an oval along its edge names it, so that its edge
    // follows the oval.
    void load(platform::Form& form, const platform::Shape* outline = nullptr);
    // The fill, under the controls, on every paint.
    void paint(platform::Form& form, QPainter& p);
    // Nothing of the shape outlives the window: the mask goes with it.
    void unload();
};

// A window side in pixels from twips, rounded to the nearest whole pixel with
// halves to the even number.
int pixelsRoundedEven(int twips, int twipsPerPixel);

}  // namespace varendil
