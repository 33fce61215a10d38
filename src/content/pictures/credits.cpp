#include "content/pictures/painted.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "content/pictures/figure.h"

namespace varendil::content::painting {

namespace {

QImage paintFadedSeer(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double w = width;
    const double h = height;

    // The dusk of the welcome painting: a pale sky over a darker ground.
    QLinearGradient sky(0.0, 0.0, 0.0, h);
    sky.setColorAt(0.0, QColor(196, 204, 222));
    sky.setColorAt(0.62, QColor(226, 214, 196));
    sky.setColorAt(1.0, QColor(170, 166, 150));
    painter.fillRect(QRectF(0.0, 0.0, w, h), sky);

    // The low sun behind the seer's shoulder.
    QRadialGradient glow(QPointF(w * 0.30, h * 0.40), w * 0.45);
    glow.setColorAt(0.0, QColor(250, 236, 200, 220));
    glow.setColorAt(1.0, QColor(250, 236, 200, 0));
    painter.fillRect(QRectF(0.0, 0.0, w, h), glow);

    // The hill the seer stands on.
    QPainterPath hill;
    hill.moveTo(0.0, h * 0.86);
    hill.cubicTo(w * 0.30, h * 0.80, w * 0.70, h * 0.82, w, h * 0.88);
    hill.lineTo(w, h);
    hill.lineTo(0.0, h);
    hill.closeSubpath();
    painter.fillPath(hill, QColor(120, 122, 104));

    const double figureHeight = h * 0.68;
    const double figureWidth = figureHeight * 58.0 / 94.0;
    const QRectF box((w - figureWidth) / 2.0, h * 0.87 - figureHeight, figureWidth, figureHeight);
    paintSeerFigure(painter, box, QColor(36, 38, 56), QColor(214, 208, 196, 170));

    // Faded: most of the way to the paper white, so the credits read over it.
    painter.fillRect(QRectF(0.0, 0.0, w, h), QColor(252, 250, 244, 150));
    return image;
}

}  // namespace

const QImage& creditsLeftPicture()
{
    static const QImage image = paintFadedSeer(328, 413).mirrored(true, false);
    return image;
}

const QImage& creditsRightPicture()
{
    static const QImage image = paintFadedSeer(330, 461);
    return image;
}

}  // namespace varendil::content::painting
