/*
 * Defines each rune as strokes in a unit box and turns them into painter paths. buildGlyphs fills
 * a table indexed by the Rune's value, built on the first runeGlyph call. runeGlyphRect fits a
 * glyph's width ratio into a box, and runeGlyphPath maps the strokes into that rectangle, turned
 * by 180 degrees when asked. paintRuneGlyph insets the box by half the pen width and strokes the
 * path.
 */
#include "content/rune_glyphs.h"

#include <QPainter>
#include <QPen>
#include <QTransform>
#include <algorithm>
#include <array>
#include <initializer_list>

namespace varendil::content {

namespace {

// Each inner list becomes one polyline, with coordinates in the unit box.
RuneGlyph glyph(double widthRatio, std::initializer_list<std::initializer_list<QPointF>> lines)
{
    RuneGlyph result;
    result.widthRatio = widthRatio;
    for (const auto& line : lines) {
        result.strokes.emplace_back(QList<QPointF>(line));
    }
    return result;
}

// Staves run the full height; branches meet staves at their ends or at about a
// third of the height, as on carved stones rather than as in a typeface.
std::array<RuneGlyph, kRuneCount> buildGlyphs()
{
    // The entries must follow the order of the Rune enumeration, because runeGlyph indexes the
    // array by the rune's numeric value. Inguz and Dagaz repeat their first point as their last,
    // so they are drawn closed.
    return {
        // Fehu
        glyph(0.55, {{{0.15, 0.0}, {0.15, 1.0}}, {{0.15, 0.28}, {0.85, 0.0}}, {{0.15, 0.58}, {0.85, 0.30}}}),
        // Uruz
        glyph(0.60, {{{0.15, 1.0}, {0.15, 0.0}, {0.85, 0.32}, {0.85, 1.0}}}),
        // Thurisaz
        glyph(0.50, {{{0.15, 0.0}, {0.15, 1.0}}, {{0.15, 0.22}, {0.85, 0.50}, {0.15, 0.78}}}),
        // Ansuz
        glyph(0.55, {{{0.15, 1.0}, {0.15, 0.0}, {0.85, 0.30}}, {{0.15, 0.30}, {0.85, 0.60}}}),
        // Raidho
        glyph(0.55, {{{0.15, 1.0}, {0.15, 0.0}, {0.80, 0.25}, {0.15, 0.50}, {0.85, 1.0}}}),
        // Kenaz
        glyph(0.50, {{{0.85, 0.12}, {0.15, 0.50}, {0.85, 0.88}}}),
        // Gebo
        glyph(0.80, {{{0.0, 0.0}, {1.0, 1.0}}, {{1.0, 0.0}, {0.0, 1.0}}}),
        // Wunjo
        glyph(0.55, {{{0.15, 1.0}, {0.15, 0.0}, {0.80, 0.25}, {0.15, 0.50}}}),
        // Hagalaz
        glyph(0.60, {{{0.0, 0.0}, {0.0, 1.0}}, {{1.0, 0.0}, {1.0, 1.0}}, {{0.0, 0.38}, {1.0, 0.62}}}),
        // Nauthiz
        glyph(0.55, {{{0.5, 0.0}, {0.5, 1.0}}, {{0.05, 0.35}, {0.95, 0.65}}}),
        // Isa
        glyph(0.20, {{{0.5, 0.0}, {0.5, 1.0}}}),
        // Jera
        glyph(0.70, {{{0.45, 0.05}, {0.08, 0.35}, {0.45, 0.65}}, {{0.55, 0.35}, {0.92, 0.65}, {0.55, 0.95}}}),
        // Eiwaz
        glyph(0.50, {{{0.90, 0.25}, {0.50, 0.0}, {0.50, 1.0}, {0.10, 0.75}}}),
        // Perthro
        glyph(0.60, {{{0.85, 0.05}, {0.50, 0.28}, {0.15, 0.0}, {0.15, 1.0}, {0.50, 0.72}, {0.85, 0.95}}}),
        // Algiz
        glyph(0.70, {{{0.5, 1.0}, {0.5, 0.0}}, {{0.05, 0.0}, {0.5, 0.42}, {0.95, 0.0}}}),
        // Sowelo
        glyph(0.55, {{{0.80, 0.0}, {0.20, 0.42}, {0.80, 0.58}, {0.20, 1.0}}}),
        // Tiwaz
        glyph(0.70, {{{0.5, 1.0}, {0.5, 0.0}}, {{0.05, 0.35}, {0.5, 0.0}, {0.95, 0.35}}}),
        // Berkana
        glyph(0.55, {{{0.15, 0.0}, {0.15, 1.0}},
                     {{0.15, 0.0}, {0.80, 0.25}, {0.15, 0.50}, {0.80, 0.75}, {0.15, 1.0}}}),
        // Ehwaz
        glyph(0.70, {{{0.0, 1.0}, {0.0, 0.0}, {0.5, 0.40}, {1.0, 0.0}, {1.0, 1.0}}}),
        // Mannaz
        glyph(0.70, {{{0.0, 1.0}, {0.0, 0.0}, {1.0, 0.45}}, {{1.0, 1.0}, {1.0, 0.0}, {0.0, 0.45}}}),
        // Laguz
        glyph(0.50, {{{0.15, 1.0}, {0.15, 0.0}, {0.85, 0.32}}}),
        // Inguz
        glyph(0.75, {{{0.5, 0.12}, {1.0, 0.5}, {0.5, 0.88}, {0.0, 0.5}, {0.5, 0.12}}}),
        // Dagaz
        glyph(0.85, {{{0.0, 0.0}, {1.0, 1.0}, {1.0, 0.0}, {0.0, 1.0}, {0.0, 0.0}}}),
        // Othila
        glyph(0.75, {{{0.10, 1.0}, {0.88, 0.35}, {0.50, 0.0}, {0.12, 0.35}, {0.90, 1.0}}}),
    };
}

}  // namespace

const RuneGlyph& runeGlyph(Rune rune)
{
    static const std::array<RuneGlyph, kRuneCount> glyphs = buildGlyphs();
    return glyphs[static_cast<std::size_t>(rune)];
}

QRectF runeGlyphRect(Rune rune, const QRectF& box)
{
    // Starts from the full height; if that makes the glyph wider than box, the width is capped and
    // the height shrunk to keep the ratio. For a 40 x 100 box and a ratio of 0.8, w would be 80,
    // so the rectangle becomes 40 wide and 50 high, centred.
    const double widthRatio = runeGlyph(rune).widthRatio;
    double h = box.height();
    double w = h * widthRatio;
    if (w > box.width()) {
        w = box.width();
        h = w / widthRatio;
    }
    QRectF rect(0.0, 0.0, w, h);
    rect.moveCenter(box.center());
    return rect;
}

QPainterPath runeGlyphPath(Rune rune, const QRectF& box, bool inverted)
{
    const QRectF rect = runeGlyphRect(rune, box);
    QTransform toBox;
    // QTransform steps act on points in reverse order: a point is first mirrored and shifted (when
    // inverted), then scaled, then moved to the corner. With inverted, (x, y) becomes (1 - x, 1 -
    // y), so unit (0, 0) lands on the rectangle's bottom-right.
    toBox.translate(rect.left(), rect.top());
    toBox.scale(rect.width(), rect.height());
    if (inverted) {
        toBox.translate(1.0, 1.0);
        toBox.scale(-1.0, -1.0);
    }
    QPainterPath path;
    for (const QPolygonF& stroke : runeGlyph(rune).strokes) {
        if (stroke.isEmpty()) {
            continue;
        }
        const QPolygonF mapped = toBox.map(stroke);
        // A stroke of three or more points whose last repeats its first is drawn without that last
        // point and closed with closeSubpath. The pen then draws a proper corner there, not two
        // separate ends.
        const bool closed = stroke.size() > 2 && stroke.first() == stroke.last();
        path.moveTo(mapped.first());
        for (qsizetype i = 1; i < mapped.size() - (closed ? 1 : 0); ++i) {
            path.lineTo(mapped[i]);
        }
        if (closed) {
            path.closeSubpath();
        }
    }
    return path;
}

void paintRuneGlyph(QPainter& painter, Rune rune, const QRectF& box, const QPen& pen, bool inverted)
{
    // Insetting by half the pen width keeps the stroke's outer edge inside box; a pen as wide as
    // the box leaves no room, and the call draws nothing.
    const double margin = pen.widthF() / 2.0;
    const QRectF inner = box.adjusted(margin, margin, -margin, -margin);
    if (inner.width() <= 0.0 || inner.height() <= 0.0) {
        return;
    }
    // save and restore leave the caller's pen, brush and render hints as they were.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(runeGlyphPath(rune, inner, inverted));
    painter.restore();
}

}  // namespace varendil::content
