#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>

class QPainter;

// The hooded seer of the welcome painting, and the worn outlines it is drawn with.
namespace varendil::content::painting {

// A closed outline through the polygon's edges with each corner rounded off.
QPainterPath wornOutline(const QPolygonF& polygon, double wear = 0.3);
void paintSeerFigure(QPainter& painter, const QRectF& box, const QColor& cloak, const QColor& rim);

}  // namespace varendil::content::painting
