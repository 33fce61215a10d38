/*
 * Paints the title banner once, on its first request, and keeps it in a function-local static.
 * paintSlate first writes every pixel of the image as opaque slate, spreading rows over threads. A
 * QPainter then draws the bevel, the gold frames and the medallion hollows. The painter is ended
 * while paintStone is handed the image itself to carve the two stones, then begun again to gild
 * the title and lay the rune row beneath it.
 */
#include "content/pictures/painted.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>
#include <QTransform>
#include <cmath>

#include "content/pictures/stone.h"
#include "content/rune_glyphs.h"

// The title banner: runes on slate between two stones.
namespace varendil::content::painting {

namespace {

// Shades the area from top to bottom and scales each pixel by a factor near 0.9 built from three
// noises: a coarse cloud sampled every 3 px, fine grain, and strata stretched 40 times wider than
// tall (160 against 4). For example, with cloud 0.11 and grain and strata both at 0.5, the factor
// is 1.01.
void paintSlate(QImage& image, const QRect& area, std::uint32_t seed, const Colour& top, const Colour& bottom)
{
    const SmoothField cloud(area.width(), area.height(), 3, [&](double x, double y) {
        // Offsetting by the area's corner samples the noise at image positions, while the field
        // itself is indexed from that corner (see the lookup below).
        return 0.22 * fractalNoise((x + area.left()) / 45.0, (y + area.top()) / 30.0, seed, 4);
    });
    const PixelRows rows(image);
    parallelFor(area.top(), area.height(), 16, [&](int y) {
        QRgb* line = rows[y];
        // t is 0 on the area's top row and 1 on its bottom row; max(1, …) keeps a one-row area
        // from dividing by zero.
        const double t = static_cast<double>(y - area.top()) / std::max(1, area.height() - 1);
        const Colour base = mix(top, bottom, t);
        for (int x = area.left(); x <= area.right(); ++x) {
            const double grain = valueNoise(x / 1.5, y / 1.5, seed + 9U);
            const double strata = valueNoise(x / 160.0, y / 4.0, seed + 21U);
            const Colour c = scaled(base, 0.9 + cloud.at(x - area.left(), y - area.top()) +
                                              0.06 * (grain - 0.5) + 0.08 * (strata - 0.5));
            // opaque() writes alpha 255 on every pixel, which matters because a newly constructed
            // QImage leaves its pixels uninitialised.
            line[x] = opaque(c);
        }
    });
}

QImage paintBanner()
{
    constexpr int w = 521;
    constexpr int h = 113;
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    // A fixed seed makes the slate come out the same on every run.
    paintSlate(image, image.rect(), 77U, Colour{0.22, 0.25, 0.32}, Colour{0.13, 0.15, 0.20});

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);

    // Bevel of the slab: light catches the upper and left edges.
    painter.setPen(QPen(QColor(255, 255, 255, 60), 2.0));
    painter.drawLine(QPointF(1, 1), QPointF(w - 1, 1));
    painter.drawLine(QPointF(1, 1), QPointF(1, h - 1));
    painter.setPen(QPen(QColor(0, 0, 0, 110), 2.0));
    painter.drawLine(QPointF(1, h - 1), QPointF(w - 1, h - 1));
    painter.drawLine(QPointF(w - 1, 1), QPointF(w - 1, h - 1));

    const QColor gold(214, 178, 96);
    const QColor goldDim(214, 178, 96, 120);
    painter.setPen(QPen(goldDim, 1.0));
    painter.drawRoundedRect(QRectF(6.5, 6.5, w - 13.0, h - 13.0), 8.0, 8.0);
    painter.setPen(QPen(gold, 1.4));
    painter.drawRoundedRect(QRectF(9.5, 9.5, w - 19.0, h - 19.0), 6.0, 6.0);

    // Medallions: a carved stone at each end, the self and the voice of the gods.
    const std::array<std::pair<double, Rune>, 2> medallions = {
        {{60.0, Rune::Mannaz}, {w - 60.0, Rune::Ansuz}}};
    // Each medallion gets a radial darkening that fades to clear at radius 40, then gold rings at
    // 38 and 34.5. Eight diamonds sit at 36.3, between the two rings, at angles k·45°+22.5°, so
    // none lies straight above, below or to either side.
    for (const auto& [x, rune] : medallions) {
        QRadialGradient hollow(QPointF(x, h / 2.0), 40.0);
        hollow.setColorAt(0.0, QColor(0, 0, 0, 90));
        hollow.setColorAt(0.85, QColor(0, 0, 0, 40));
        hollow.setColorAt(1.0, QColor(0, 0, 0, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(hollow);
        painter.drawEllipse(QPointF(x, h / 2.0), 40.0, 40.0);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(gold, 1.6));
        painter.drawEllipse(QPointF(x, h / 2.0), 38.0, 38.0);
        painter.setPen(QPen(goldDim, 1.0));
        painter.drawEllipse(QPointF(x, h / 2.0), 34.5, 34.5);
        for (int k = 0; k < 8; ++k) {
            const double a = k * kPi / 4.0 + kPi / 8.0;
            painter.setPen(Qt::NoPen);
            painter.setBrush(gold);
            drawDiamond(painter, QPointF(x + 36.3 * std::cos(a), h / 2.0 + 36.3 * std::sin(a)), 1.6);
        }
        painter.setBrush(Qt::NoBrush);
    }
    // The painter is closed here because paintStone receives the image directly rather than
    // through this painter.
    painter.end();
    {
        StoneLook left;
        left.seed = 301U;
        left.material = 6;
        left.rune = Rune::Mannaz;
        left.shadow = 0.9;
        left.inkDepth = 0.6;
        left.ink = Colour{0.45, 0.14, 0.08};
        // The 58 × 53 box spans x 30..88 around the ring centre at 60, and y 28.5..81.5 near the
        // mid-height of 56.5.
        paintStone(image, QRectF(60.0 - 30.0, h / 2.0 - 28.0, 58.0, 53.0), left);
        // The right stone copies every field of the left one, changing only its seed and rune, so
        // both share material, shadow and ink.
        StoneLook right = left;
        right.seed = 302U;
        right.rune = Rune::Ansuz;
        paintStone(image, QRectF(w - 60.0 - 30.0, h / 2.0 - 28.0, 58.0, 53.0), right);
    }
    // begin() resets the painter's settings, so the render hints must be set again.
    painter.begin(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);

    // The title, cut into the slab and gilded.
    QFont titleFont = pictureFont(serifFamilies(), 60.0, true, false);
    titleFont.setLetterSpacing(QFont::PercentageSpacing, 106.0);
    QPainterPath title;
    title.addText(0.0, 0.0, titleFont, QStringLiteral("Varendil"));
    const QRectF bounds = title.boundingRect();
    // 521 − 224 leaves 297 px for the title, keeping it inside the medallions, which reach x 98
    // and 423. A 360 px title would be scaled by 0.825, equally in both directions.
    const double maxWidth = w - 2.0 * 112.0;
    if (bounds.width() > maxWidth) {
        QTransform shrink;
        shrink.scale(maxWidth / bounds.width(), maxWidth / bounds.width());
        title = shrink.map(title);
    }
    const QRectF fitted = title.boundingRect();
    // The title is centred at x 260.5 and y 50, measured after any shrink.
    title.translate(w / 2.0 - fitted.center().x(), 50.0 - fitted.center().y());
    const QRectF placed = title.boundingRect();

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 150));
    // A dark copy offset down-right and a faint light copy offset up-left make the letters look
    // cut into the slab before the gold fill goes on top.
    painter.drawPath(title.translated(2.0, 2.5));
    painter.setBrush(QColor(255, 255, 255, 35));
    painter.drawPath(title.translated(-1.0, -1.0));
    QLinearGradient goldFill(0.0, placed.top(), 0.0, placed.bottom());
    goldFill.setColorAt(0.0, QColor(255, 240, 190));
    goldFill.setColorAt(0.45, QColor(226, 184, 92));
    goldFill.setColorAt(0.55, QColor(190, 142, 58));
    goldFill.setColorAt(1.0, QColor(240, 206, 128));
    painter.setBrush(goldFill);
    painter.setPen(QPen(QColor(70, 46, 14), 0.9));
    painter.drawPath(title);

    // The whole futhark runs beneath the title.
    const double runeStep = 12.0;
    // With 24 runes at a 12 px step, the centres span 276 px, so the row starts at 260.5 − 138 =
    // 122.5.
    const double runeLeft = w / 2.0 - runeStep * (kRuneCount - 1) / 2.0;
    const QPen runePen(QColor(224, 190, 112, 215), 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    for (int i = 0; i < kRuneCount; ++i) {
        const double x = runeLeft + runeStep * i;
        paintRuneGlyph(painter, static_cast<Rune>(i), QRectF(x - 5.0, 84.0, 10.0, 14.0), runePen);
        // A diamond after runes 7 and 15, midway to the next rune, closes each group of eight; the
        // i + 1 check keeps one from trailing the last rune.
        if (i % 8 == 7 && i + 1 < kRuneCount) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(gold);
            drawDiamond(painter, QPointF(x + runeStep / 2.0, 91.0), 1.5);
            painter.setBrush(Qt::NoBrush);
        }
    }
    painter.setPen(QPen(goldDim, 0.8));
    // Short rules flank the rune row from 30 to 10 px outside the outer glyph centres; w −
    // runeLeft mirrors the left end.
    painter.drawLine(QPointF(runeLeft - 30.0, 91.0), QPointF(runeLeft - 10.0, 91.0));
    painter.drawLine(QPointF(w - runeLeft + 10.0, 91.0), QPointF(w - runeLeft + 30.0, 91.0));
    return image;
}

}  // namespace

const QImage& bannerPicture()
{
    // The static is initialised once, on the first call, and C++ makes that initialisation
    // thread-safe.
    static const QImage image = paintBanner();
    return image;
}

}  // namespace varendil::content::painting
