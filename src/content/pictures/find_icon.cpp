/*
 * Paints the find icon as a 32-unit drawing scaled to each requested square size, a ruled page
 * with a magnifying glass over its lower right, and bundles the 16, 32 and 48 pixel versions into
 * one icon.
 */
#include "content/pictures/painted.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace varendil::content::painting {

namespace {

QPixmap paintFindIcon(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Every coordinate below is in a 32 by 32 grid; at size 16 each unit is half a pixel, at 48
    // one and a half.
    p.scale(size / 32.0, size / 32.0);

    // The page, with a few written lines.
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(QColor(250, 246, 232));
    p.drawRect(QRectF(3.5, 2.5, 18, 24));
    p.setPen(QPen(QColor(120, 110, 150), 1.2));
    for (int k = 0; k < 5; ++k) {
        const double y = 7 + k * 4;
        // Five lines at y = 7, 11, 15, 19 and 23; odd ones stop at 15.5, even ones at 18.5, so the
        // page looks written.
        p.drawLine(QPointF(6.5, y), QPointF(k % 2 ? 15.5 : 18.5, y));
    }

    // The glass and its handle.
    p.setPen(QPen(QColor(70, 50, 20), 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(22.5, 22.5), QPointF(29, 29));
    p.setPen(QPen(QColor(40, 40, 60), 2));
    p.setBrush(QColor(170, 210, 240, 170));
    p.drawEllipse(QPointF(17.5, 17.5), 7, 7);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.4));
    p.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree: from 100° sweeping 70° counter-clockwise, a
    // highlight on the upper left of the lens.
    p.drawArc(QRectF(13, 13, 8, 8), 100 * 16, 70 * 16);
    return pixmap;
}

}  // namespace

QIcon findIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 48}) {
        icon.addPixmap(paintFindIcon(size));
    }
    return icon;
}

}  // namespace varendil::content::painting
