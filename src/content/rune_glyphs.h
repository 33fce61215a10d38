#pragma once

#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <vector>

#include "content/runes.h"

class QPainter;
class QPen;

// The stroke geometry of the elder futhark, shared by every picture that shows
// a rune (chart, photographs, icons, game faces) so the runes look alike everywhere.
namespace varendil::content {

struct RuneGlyph {
    // Width of the glyph's box as a fraction of its height.
    double widthRatio = 0.6;
    // Polylines in the unit box: x from 0 (left) to 1 (right of the glyph's own
    // width), y from 0 (top) to 1 (bottom). A polyline whose last point repeats
    // its first is closed.
    std::vector<QPolygonF> strokes;
};

const RuneGlyph& runeGlyph(Rune rune);

// The largest rectangle of the glyph's own proportions centred in box.
QRectF runeGlyphRect(Rune rune, const QRectF& box);

// The glyph's strokes fitted into box (centred, proportions kept); with inverted
// the glyph is turned by 180 degrees about the centre of box, as a stone lying
// upside down shows it.
QPainterPath runeGlyphPath(Rune rune, const QRectF& box, bool inverted = false);

// Strokes the glyph with pen; the pen's half width is kept inside box.
void paintRuneGlyph(QPainter& painter, Rune rune, const QRectF& box, const QPen& pen, bool inverted = false);

}  // namespace varendil::content
