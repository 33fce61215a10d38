#include "content/pictures/figure.h"

#include <QPainter>
#include <QPen>

#include "content/pictures/canvas.h"

namespace varendil::content::painting {

QPainterPath wornOutline(const QPolygonF& polygon, double wear)
{
    QPainterPath path;
    const qsizetype n = polygon.size();
    if (n < 3) {
        return path;
    }
    const auto along = [&](qsizetype i, double t) {
        const QPointF a = polygon[i % n];
        const QPointF b = polygon[(i + 1) % n];
        return a + (b - a) * t;
    };
    path.moveTo(along(0, wear));
    for (qsizetype i = 0; i < n; ++i) {
        path.lineTo(along(i, 1.0 - wear));
        path.quadTo(polygon[(i + 1) % n], along(i + 1, wear));
    }
    path.closeSubpath();
    return path;
}

void paintSeerFigure(QPainter& painter, const QRectF& box, const QColor& cloak, const QColor& rim)
{
    // Unit coordinates: the figure stands with its feet on y = 1, faces left
    // toward the valley and holds a staff before it that rises above the hood.
    QTransform toBox;
    toBox.translate(box.left(), box.top());
    toBox.scale(box.width(), box.height());

    QPainterPath body;
    body.moveTo(0.57, 0.02);                            // peak of the hood
    body.cubicTo(0.50, 0.04, 0.44, 0.08, 0.42, 0.12);   // brow
    body.cubicTo(0.39, 0.15, 0.39, 0.20, 0.42, 0.235);  // face opening
    body.cubicTo(0.43, 0.25, 0.42, 0.26, 0.40, 0.27);   // collar
    body.cubicTo(0.35, 0.30, 0.33, 0.36, 0.33, 0.44);   // chest
    body.cubicTo(0.32, 0.60, 0.28, 0.80, 0.20, 0.99);   // front of the cloak
    body.cubicTo(0.35, 1.01, 0.62, 1.01, 0.86, 0.99);   // hem
    body.cubicTo(0.80, 0.84, 0.76, 0.62, 0.74, 0.44);   // back of the cloak
    body.cubicTo(0.73, 0.34, 0.70, 0.27, 0.66, 0.23);   // shoulder
    body.cubicTo(0.67, 0.17, 0.66, 0.11, 0.62, 0.07);   // back of the hood
    body.cubicTo(0.60, 0.05, 0.59, 0.03, 0.57, 0.02);
    body.closeSubpath();

    QPainterPath sleeve;
    sleeve.moveTo(0.47, 0.29);
    sleeve.cubicTo(0.40, 0.31, 0.33, 0.36, 0.27, 0.40);  // upper edge to the wrist
    sleeve.cubicTo(0.27, 0.43, 0.28, 0.46, 0.30, 0.48);  // cuff
    sleeve.cubicTo(0.36, 0.49, 0.43, 0.50, 0.50, 0.47);  // hanging lower edge
    sleeve.cubicTo(0.53, 0.42, 0.52, 0.33, 0.47, 0.29);
    sleeve.closeSubpath();

    QPainterPath staff;
    staff.moveTo(0.21, 1.0);
    staff.lineTo(0.245, 0.02);
    staff.cubicTo(0.25, -0.04, 0.31, -0.06, 0.32, -0.02);  // the crook
    staff.cubicTo(0.325, 0.01, 0.30, 0.02, 0.29, 0.005);

    QPainterPath face;
    face.moveTo(0.425, 0.13);
    face.cubicTo(0.45, 0.11, 0.50, 0.12, 0.50, 0.17);
    face.cubicTo(0.50, 0.21, 0.46, 0.235, 0.43, 0.225);
    face.cubicTo(0.41, 0.20, 0.41, 0.15, 0.425, 0.13);
    face.closeSubpath();

    QPainterPath folds;
    folds.moveTo(0.50, 0.50);
    folds.cubicTo(0.49, 0.68, 0.44, 0.86, 0.40, 0.99);
    folds.moveTo(0.60, 0.45);
    folds.cubicTo(0.61, 0.66, 0.62, 0.84, 0.64, 0.99);
    folds.moveTo(0.69, 0.55);
    folds.cubicTo(0.71, 0.72, 0.74, 0.88, 0.77, 0.99);
    folds.moveTo(0.38, 0.62);
    folds.cubicTo(0.36, 0.76, 0.32, 0.90, 0.29, 0.99);

    const double unit = std::min(box.width(), box.height() * 0.5);
    const QPainterPath bodyMapped = toBox.map(body);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);

    // Moonlight from behind draws a thin bright edge along the back only: the
    // outline is stroked in the rim colour and the body, shifted toward the
    // light's opposite side, covers all of it but the back edge.
    const double rimWidth = std::max(0.8, unit * 0.022);
    painter.setPen(QPen(rim, rimWidth));
    painter.setBrush(cloak);
    painter.drawPath(bodyMapped);
    painter.setPen(Qt::NoPen);
    painter.drawPath(bodyMapped.translated(-rimWidth * 0.8, rimWidth * 0.2));

    painter.setPen(QPen(cloak.lighter(135), std::max(0.6, unit * 0.012), Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(toBox.map(folds));
    painter.setPen(Qt::NoPen);
    painter.setBrush(cloak.darker(170));
    painter.drawPath(toBox.map(face));

    const double staffWidth = std::max(1.2, unit * 0.04);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(cloak.darker(120), staffWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(toBox.map(staff));
    painter.setPen(QPen(rim, std::max(0.5, staffWidth * 0.3), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(toBox.map(staff).translated(staffWidth * 0.35, 0.0));

    painter.setPen(QPen(rim, std::max(0.5, rimWidth * 0.6)));
    painter.setBrush(cloak.lighter(112));
    painter.drawPath(toBox.map(sleeve));
    painter.setPen(Qt::NoPen);
    painter.setBrush(cloak.lighter(150));
    painter.drawEllipse(toBox.map(QPointF(0.255, 0.41)), unit * 0.045, unit * 0.05);
    painter.restore();
}

}  // namespace varendil::content::painting
