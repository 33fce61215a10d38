/*
 * Paints the 770 x 401 welcome picture in two passes. First every sky pixel is computed row by row
 * from a vertical base gradient, blended with a warm glow field and a night-shade field, then
 * scaled by a haze field and a per-pixel dither. Then a QPainter draws over it, from back to
 * front: stars, the moon, clouds, two ridges with mist, the near hill, standing stones with a
 * trilithon, the seer, birds, a meadow and foreground grass. Each scattered element draws from its
 * own fixed-seed Random, so the picture comes out the same every time; welcomePicture paints it
 * once and keeps it.
 */
#include "content/pictures/painted.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>
#include <cmath>

#include "content/pictures/canvas.h"
#include "content/pictures/figure.h"

// The welcome painting, with room for the title.
namespace varendil::content::painting {

namespace {

QImage paintWelcome()
{
    constexpr int w = 770;
    constexpr int h = 401;
    // The image is not filled: the sky pass writes an opaque colour to every pixel of every row
    // before anything else draws.
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);

    // Sky of the hour before dawn: pale and warm over the valley at the left,
    // where the title sits, deepening to night around the moon at the right.
    const Colour zenith{0.56, 0.60, 0.78};
    const Colour high{0.80, 0.80, 0.88};
    const Colour horizon{0.98, 0.93, 0.84};
    const Colour night{0.17, 0.21, 0.38};
    // The glow peaks at 0.65 at (230, 250) and falls off as a Gaussian with a reach of 380 px
    // across and 230 px down; at (610, 250) dx is 1, so it is 0.65 * e^-1 ≈ 0.24.
    const SmoothField glow(w, h, 4, [](double x, double y) {
        const double dx = (x - 230.0) / 380.0;
        const double dy = (y - 250.0) / 230.0;
        return 0.65 * std::exp(-(dx * dx + dy * dy));
    });
    const SmoothField nightShade(w, h, 4, [](double x, double y) {
        // The night shade rises from 0 at x = 380 to 0.62 at the right edge and fades out between
        // y = 60 and y = 300, so it darkens only the upper right.
        return 0.62 * smoothStep(380.0, 770.0, x) * (1.0 - smoothStep(60.0, 300.0, y));
    });
    const SmoothField haze(w, h, 4, [](double x, double y) {
        // Subtracting 0.5 centres the noise, and the 0.035 keeps it to a faint brightness factor
        // applied in the pixel loop.
        return 0.035 * (fractalNoise(x / 120.0, y / 40.0, 404U, 4) - 0.5);
    });
    const PixelRows rows(image);
    // Each row reads only the fields and writes only its own line, which is what lets parallelFor
    // share the rows out.
    parallelFor(0, h, 16, [&](int y) {
        QRgb* line = rows[y];
        // t reaches 0.45 at y = 135 and 0.95 at y = 285. Above 135 the base runs from zenith to
        // high, below it from high to horizon, and rows past 285 stay at horizon.
        const double t = y / 300.0;
        const Colour base = t < 0.45 ? mix(zenith, high, smoothStep(0.0, 0.45, t))
                                     : mix(high, horizon, smoothStep(0.45, 0.95, t));
        for (int x = 0; x < w; ++x) {
            // The glow pulls the base towards warm white, in proportion to its value at this
            // pixel.
            Colour c = mix(base, Colour{1.0, 0.97, 0.90}, glow.at(x, y));
            // Night is mixed in after the glow, so on the right it also darkens whatever glow
            // reaches there.
            c = mix(c, night, nightShade.at(x, y));
            // A little dither keeps the wide gradients free of bands.
            c = scaled(c, 1.0 + haze.at(x, y) + (latticeValue(x, y, 405U) - 0.5) / 255.0);
            line[x] = opaque(c);
        }
    });

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);

    // Stars only where the sky is dark enough to show them.
    Random stars(9001U);
    // All four values are drawn before the skip test, so every candidate uses the same number of
    // draws. Rejecting one star therefore never moves the others. Of the 140 candidates, only
    // those that pass are drawn.
    for (int i = 0; i < 140; ++i) {
        const double x = stars.range(420.0, 770.0);
        const double y = stars.range(0.0, 190.0);
        const double dark = smoothStep(420.0, 770.0, x) * (1.0 - smoothStep(40.0, 210.0, y));
        const double size = stars.range(0.35, 1.1);
        const double bright = stars.uniform();
        // A candidate is dropped where the dark factor is under 0.25 or within 60 px of the moon's
        // centre, which keeps stars off the halo.
        if (dark < 0.25 || std::hypot(x - 642.0, y - 92.0) < 60.0) {
            continue;
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(
            QColor::fromRgbF(1.0f, 0.98f, 0.92f, static_cast<float>(dark * (0.4 + 0.6 * bright))));
        painter.drawEllipse(QPointF(x, y), size, size);
    }

    // The moon, with its halo.
    const QPointF moon(642.0, 92.0);
    QRadialGradient halo(moon, 150.0);
    halo.setColorAt(0.0, QColor(255, 250, 230, 140));
    halo.setColorAt(0.25, QColor(240, 236, 230, 70));
    halo.setColorAt(1.0, QColor(220, 220, 240, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(halo);
    painter.drawEllipse(moon, 150.0, 150.0);
    QRadialGradient disc(moon + QPointF(-6.0, -6.0), 34.0);
    disc.setColorAt(0.0, QColor(255, 253, 243));
    disc.setColorAt(0.8, QColor(246, 240, 222));
    disc.setColorAt(1.0, QColor(228, 220, 200));
    painter.setBrush(disc);
    painter.drawEllipse(moon, 30.0, 30.0);
    // The clip limits the seas to the moon's disc; save and restore remove it again before the
    // clouds are drawn.
    painter.save();
    QPainterPath moonClip;
    moonClip.addEllipse(moon, 30.0, 30.0);
    painter.setClipPath(moonClip);
    // The dark seas, soft-edged as the eye sees them.
    const std::array<std::array<double, 4>, 6> seas = {{{-9.0, -8.0, 11.0, 60.0},
                                                        {5.0, 3.0, 12.0, 55.0},
                                                        {-3.0, 13.0, 7.0, 45.0},
                                                        {14.0, -11.0, 6.0, 40.0},
                                                        {-16.0, 6.0, 6.0, 35.0},
                                                        {9.0, 18.0, 5.0, 30.0}}};
    // Each row gives the sea's x and y offset from the moon, its radius, and the alpha at its
    // centre; each sea's gradient fades to clear at its rim.
    for (const auto& sea : seas) {
        const QPointF centre = moon + QPointF(sea[0], sea[1]);
        QRadialGradient shade(centre, sea[2]);
        shade.setColorAt(0.0, QColor(176, 172, 164, static_cast<int>(sea[3])));
        shade.setColorAt(1.0, QColor(176, 172, 164, 0));
        painter.setBrush(shade);
        painter.drawEllipse(centre, sea[2], sea[2]);
    }
    painter.restore();

    // Thin clouds drifting across the moon.
    Random clouds(77U);
    for (int i = 0; i < 9; ++i) {
        const double cx = clouds.range(470.0, 770.0);
        const double cy = clouds.range(100.0, 175.0);
        const double rx = clouds.range(60.0, 140.0);
        const double ry = clouds.range(3.0, 7.0);
        QRadialGradient streak(QPointF(cx, cy), rx);
        streak.setColorAt(0.0, QColor(226, 222, 236, 90));
        streak.setColorAt(1.0, QColor(226, 222, 236, 0));
        painter.setBrush(streak);
        painter.save();
        painter.translate(cx, cy);
        // Scaling y by ry / rx about the cloud's centre squashes a round radial gradient into a
        // thin elliptical streak; with rx = 100 and ry = 5 it is twenty times wider than tall.
        painter.scale(1.0, ry / rx);
        painter.translate(-cx, -cy);
        painter.drawEllipse(QPointF(cx, cy), rx, rx);
        painter.restore();
    }

    // Ranges of hills, paler with distance, with mist lying between them.
    auto ridge = [&](double baseY, double amplitude, double scale, std::uint32_t seed, auto&& rise) {
        // The path starts at the bottom-left corner, follows the ridge line sampled every 3 px and
        // closes at the bottom-right, so it fills everything below the line. rise lifts the line
        // by a per-x amount, which makes each range climb towards the right.
        QPainterPath path;
        path.moveTo(0.0, h);
        for (int x = 0; x <= w; x += 3) {
            const double y =
                baseY - amplitude * ridgeNoise(x / scale, seed, 5) - rise(static_cast<double>(x));
            path.lineTo(x, y);
        }
        path.lineTo(w, h);
        path.closeSubpath();
        return path;
    };
    // A full-width band that is clear at top, densest at 60 percent of its height and half as
    // dense at its bottom edge.
    auto mist = [&](double top, double bottom, int alpha) {
        QLinearGradient fog(0.0, top, 0.0, bottom);
        fog.setColorAt(0.0, QColor(250, 244, 234, 0));
        fog.setColorAt(0.6, QColor(250, 244, 234, alpha));
        fog.setColorAt(1.0, QColor(250, 244, 234, alpha / 2));
        painter.setPen(Qt::NoPen);
        painter.setBrush(fog);
        painter.drawRect(QRectF(0.0, top, w, bottom - top));
    };

    // The far ridge is drawn first, then its mist, then the nearer ridge and its mist, so each
    // layer of mist veils only what lies behind it.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(176, 180, 204, 200));
    painter.drawPath(
        ridge(262.0, 60.0, 110.0, 11U, [](double x) { return 40.0 * smoothStep(380.0, 770.0, x); }));
    mist(215.0, 300.0, 170);
    painter.setBrush(QColor(140, 147, 178, 220));
    painter.drawPath(
        ridge(318.0, 30.0, 80.0, 12U, [](double x) { return 55.0 * smoothStep(300.0, 700.0, x); }));
    mist(280.0, 345.0, 160);

    // The near hill with the stone circle on its crown.
    QPainterPath hill;
    // The hill rises from (330, 401) to the crown at about (560, 268) and runs on to the right
    // edge; the stones below stand on this line.
    hill.moveTo(330.0, h);
    hill.cubicTo(420.0, 330.0, 470.0, 282.0, 560.0, 268.0);
    hill.cubicTo(640.0, 258.0, 700.0, 262.0, 770.0, 252.0);
    hill.lineTo(w, h);
    hill.closeSubpath();
    QLinearGradient hillFill(0.0, 250.0, 0.0, h);
    hillFill.setColorAt(0.0, QColor(72, 80, 110));
    hillFill.setColorAt(1.0, QColor(38, 42, 62));
    painter.setBrush(hillFill);
    painter.drawPath(hill);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(220, 214, 200, 90), 1.2));
    // The crest follows the hill's own upper curves from x = 470 on, drawn as a faint light rim.
    QPainterPath crest;
    crest.moveTo(470.0, 285.0);
    crest.cubicTo(500.0, 276.0, 530.0, 271.0, 560.0, 268.0);
    crest.cubicTo(640.0, 258.0, 700.0, 262.0, 770.0, 252.0);
    painter.drawPath(crest);

    // Weathered monoliths: an irregular outline whose corners are worn round,
    // lit on the side that faces the moon.
    auto standingStone = [&](double x, double baseY, double width, double height, double lean,
                             std::uint32_t seed) {
        // Each stone has its own seed, so its shape is fixed and does not depend on the stones
        // drawn before it; the draws below are taken in a fixed order.
        Random r(seed);
        const double top = baseY - height;
        QPolygonF outline;
        // Slanted, broken tops rather than the rounded ones of gravestones.
        const bool slantLeft = r.uniform() < 0.5;
        // slantLeft picks which top corner is the high one: the high side lies within the top 6
        // percent of the height, the low side 12 to 28 percent down.
        const double highSide = top + height * r.range(0.0, 0.06);
        const double lowSide = top + height * r.range(0.12, 0.28);
        // The two base corners sit 3 px below baseY so the stone sinks into the ground; lean
        // shifts the upper points sideways, by 0.4 of it at mid-height and by all of it at the
        // top.
        outline << QPointF(x - width * 0.5, baseY + 3.0)
                << QPointF(x - width * r.range(0.50, 0.60) + lean * 0.4, baseY - height * r.range(0.4, 0.6))
                << QPointF(x - width * r.range(0.40, 0.50) + lean, slantLeft ? highSide : lowSide)
                << QPointF(x + width * r.range(-0.1, 0.15) + lean, top + height * r.range(0.04, 0.14))
                << QPointF(x + width * r.range(0.38, 0.48) + lean, slantLeft ? lowSide : highSide)
                << QPointF(x + width * r.range(0.50, 0.60) + lean * 0.4, baseY - height * r.range(0.35, 0.55))
                << QPointF(x + width * 0.5, baseY + 3.0);
        const QPainterPath stone = wornOutline(outline, 0.2);
        // Stones left of the moon (x below 642) are lit on their right side and the others on
        // their left. The gate stones at 580 and 640 are both left of it; the three at 677 to 741
        // are lit from the left.
        const bool moonToRight = x < moon.x();
        QLinearGradient fill(x - width / 2.0, 0.0, x + width / 2.0, 0.0);
        fill.setColorAt(moonToRight ? 0.0 : 1.0, QColor(52, 56, 78));
        fill.setColorAt(0.6, QColor(70, 75, 100));
        fill.setColorAt(moonToRight ? 1.0 : 0.0, QColor(112, 114, 136));
        painter.setPen(QPen(QColor(206, 202, 196, 100), 0.9));
        painter.setBrush(fill);
        painter.drawPath(stone);
        // A weathering crack.
        painter.setPen(QPen(QColor(40, 42, 60, 110), 0.7));
        // The crack runs from about a quarter of the way down to about halfway, at a random offset
        // from the centre, and follows the stone's lean at its upper end.
        const double crackX = x + width * r.range(-0.2, 0.2);
        painter.drawLine(QPointF(crackX + lean * 0.6, top + height * r.range(0.2, 0.3)),
                         QPointF(crackX + r.range(-2.0, 2.0), top + height * r.range(0.45, 0.7)));
    };
    // The stones grow taller towards the gate from the left and shorter again to its right.
    standingStone(486.0, 282.0, 15.0, 22.0, 1.0, 1U);
    standingStone(515.0, 276.0, 19.0, 34.0, -1.0, 2U);
    standingStone(549.0, 271.0, 21.0, 45.0, 1.5, 3U);
    standingStone(677.0, 262.0, 23.0, 50.0, -1.0, 4U);
    standingStone(710.0, 260.0, 19.0, 38.0, 1.0, 5U);
    standingStone(741.0, 257.0, 18.0, 28.0, 0.0, 6U);
    // A trilithon, the gate of the circle, framing the moonlit sky.
    standingStone(580.0, 268.0, 16.0, 62.0, 0.0, 7U);
    standingStone(640.0, 264.0, 16.0, 62.0, 0.0, 8U);
    {
        // The lintel spans x = 569 to 652, across the tops of the two gate stones, which lie near
        // y = 206 and 202.
        QPolygonF slab;
        slab << QPointF(569.0, 199.0) << QPointF(590.0, 196.5) << QPointF(622.0, 197.5)
             << QPointF(651.0, 196.0) << QPointF(652.0, 207.0) << QPointF(624.0, 209.5)
             << QPointF(596.0, 208.0) << QPointF(570.0, 209.0);
        const QPainterPath lintel = wornOutline(slab);
        // A vertical gradient, light along the top edge and dark below, so the slab reads as lit
        // from above.
        QLinearGradient fill(0.0, 197.0, 0.0, 208.0);
        fill.setColorAt(0.0, QColor(120, 122, 142));
        fill.setColorAt(0.3, QColor(74, 79, 104));
        fill.setColorAt(1.0, QColor(54, 58, 80));
        painter.setPen(QPen(QColor(200, 198, 196, 110), 1.0));
        painter.setBrush(fill);
        painter.drawPath(lintel);
    }

    // The seer stands in the gate, facing the valley.
    paintSeerFigure(painter, QRectF(584.0, 176.0, 58.0, 94.0), QColor(36, 38, 56),
                    QColor(214, 208, 196, 170));

    // Birds crossing toward the dawn.
    painter.setPen(QPen(QColor(70, 74, 96, 170), 1.1, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    const std::array<QPointF, 4> birds = {QPointF(455.0, 118.0), QPointF(474.0, 128.0), QPointF(446.0, 136.0),
                                          QPointF(490.0, 110.0)};
    for (std::size_t i = 0; i < birds.size(); ++i) {
        // The wing span alternates between 4 and 5 px.
        const double s = 4.0 + static_cast<double>(i % 2);
        QPainterPath bird;
        // Each bird is two quadratic arcs meeting at its point, a shallow V.
        bird.moveTo(birds[i] + QPointF(-s, -s * 0.3));
        bird.quadTo(birds[i] + QPointF(-s * 0.4, -s * 0.6), birds[i]);
        bird.quadTo(birds[i] + QPointF(s * 0.4, -s * 0.6), birds[i] + QPointF(s, -s * 0.35));
        painter.drawPath(bird);
    }

    // A meadow in the valley, kept pale so the small captions stay legible.
    QPainterPath meadow;
    meadow.moveTo(0.0, 352.0);
    meadow.cubicTo(120.0, 342.0, 260.0, 350.0, 360.0, 372.0);
    meadow.cubicTo(380.0, 380.0, 400.0, 392.0, 410.0, h);
    meadow.lineTo(0.0, h);
    meadow.closeSubpath();
    QLinearGradient meadowFill(0.0, 345.0, 0.0, h);
    meadowFill.setColorAt(0.0, QColor(214, 214, 202));
    meadowFill.setColorAt(0.3, QColor(190, 196, 178));
    meadowFill.setColorAt(1.0, QColor(150, 162, 140));
    painter.setPen(Qt::NoPen);
    painter.setBrush(meadowFill);
    painter.drawPath(meadow);
    // 260 short strokes of random length, lean and alpha are scattered over the left 400 px near
    // the bottom.
    Random grass(31U);
    for (int i = 0; i < 260; ++i) {
        const double x = grass.range(0.0, 400.0);
        const double y = grass.range(362.0, 401.0);
        const double len = grass.range(3.0, 9.0);
        painter.setPen(QPen(QColor(110, 126, 100, static_cast<int>(grass.range(40.0, 110.0))), 0.8));
        painter.drawLine(QPointF(x, y), QPointF(x + grass.range(-2.0, 2.0), y - len));
    }

    // Dark grass on the slope in the foreground, at the right.
    Random blades(47U);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(26, 30, 44));
    QPainterPath foreground;
    foreground.moveTo(440.0, h);
    // 61 blades, 5.5 px apart from x = 440 to 770, on a base that climbs from y = 384 to 362. Each
    // blade is a spike 4 px wide at the base and 6 to 20 px tall, with its tip shifted up to 3 px
    // either way.
    for (int i = 0; i <= 60; ++i) {
        const double x = 440.0 + i * (330.0 / 60.0);
        const double base = 384.0 - 22.0 * smoothStep(440.0, 770.0, x);
        foreground.lineTo(x - 2.0, base);
        foreground.lineTo(x + blades.range(-3.0, 3.0), base - blades.range(6.0, 20.0));
        foreground.lineTo(x + 2.0, base);
    }
    foreground.lineTo(w, h);
    foreground.closeSubpath();
    painter.drawPath(foreground);
    return image;
}

}  // namespace

const QImage& welcomePicture()
{
    // Painted on the first call only; later calls return the same image.
    static const QImage image = paintWelcome();
    return image;
}

}  // namespace varendil::content::painting
