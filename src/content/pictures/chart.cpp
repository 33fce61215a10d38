/*
 * Paints the rune chart once and caches it. The parchment pixels are written directly, spread over
 * threads, and shaded by two coarse fields: stains, and a burnt ragged edge. A painter then draws
 * the frames, a heading of runes between ornament rules, three row rules, and under each rune its
 * name. Each rune is placed from its hot-spot cell in kChartCells. Glyph outlines are gathered
 * into two paths and stroked once after the loop.
 */
#include "content/pictures/painted.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include "content/chart_layout.h"
#include "content/pictures/canvas.h"
#include "content/rune_glyphs.h"
#include "content/text_data.h"

// The chart of the 24 runes on parchment, three rows of eight.
namespace varendil::content::painting {

namespace {

// The image is a fixed 457 × 321 px.
constexpr int kChartWidth = 457;
constexpr int kChartHeight = 321;
// Each row of the chart: the band shared by the hot spots of that row.
constexpr std::array<int, 3> kChartRowTop = {64, 144, 232};

// Stains appear only where the noise exceeds 0.45, up to a weight of 0.75. The burn is 0.75 at the
// border and fades to 0 about 24 px in, with its edge wobbled by ±3 px. A pixel 10 px in with no
// wobble gets a burn of (1 − 0.376) × 0.75 ≈ 0.47.
void paintParchment(QImage& image, std::uint32_t seed)
{
    const int w = image.width();
    const int h = image.height();
    const Colour paper{0.93, 0.87, 0.72};
    const Colour stain{0.80, 0.68, 0.47};
    const Colour burn{0.50, 0.34, 0.19};
    const SmoothField stains(w, h, 3, [&](double x, double y) {
        return smoothStep(0.45, 0.85, fractalNoise(x / 70.0, y / 70.0, seed, 4)) * 0.75;
    });
    const SmoothField burnt(w, h, 3, [&](double x, double y) {
        // The +0.5 measures from the pixel centre.
        const double edge = std::min({x + 0.5, y + 0.5, w - x - 0.5, h - y - 0.5});
        const double ragged = edge + 6.0 * (fractalNoise(x / 18.0, y / 18.0, seed + 5U, 3) - 0.5);
        return (1.0 - smoothStep(0.0, 24.0, ragged)) * 0.75;
    });
    const PixelRows rows(image);
    parallelFor(0, h, 16, [&](int y) {
        QRgb* line = rows[y];
        for (int x = 0; x < w; ++x) {
            const double fibres = valueNoise(x / 1.6, y / 9.0, seed + 31U);
            const double mote = latticeValue(x, y, seed + 77U);
            Colour c = mix(paper, stain, stains.at(x, y));
            // Fibres are stretched vertically (x/1.6, y/9), so the streaks run downward. Roughly
            // 0.3% of pixels, those with a lattice value above 0.997, become motes darkened by
            // 0.25.
            c = scaled(c, 1.0 + 0.035 * (fibres - 0.5) - (mote > 0.997 ? 0.25 : 0.0));
            line[x] = opaque(mix(c, burn, burnt.at(x, y)));
        }
    });
}

// A rule that fades toward its ends, with a diamond in its middle.
void drawOrnamentRule(QPainter& painter, double x0, double x1, double y, const QColor& ink)
{
    QLinearGradient fade(x0, y, x1, y);
    QColor clear = ink;
    clear.setAlphaF(0.0);
    fade.setColorAt(0.0, clear);
    fade.setColorAt(0.15, ink);
    fade.setColorAt(0.85, ink);
    fade.setColorAt(1.0, clear);
    painter.setPen(QPen(QBrush(fade), 0.9));
    painter.drawLine(QPointF(x0, y - 1.5), QPointF(x1, y - 1.5));
    painter.drawLine(QPointF(x0, y + 1.5), QPointF(x1, y + 1.5));
    painter.setPen(QPen(ink, 0.8));
    painter.setBrush(ink);
    const double mid = (x0 + x1) / 2.0;
    drawDiamond(painter, QPointF(mid, y), 3.5);
    painter.setBrush(Qt::NoBrush);
}

QImage paintChart()
{
    QImage image(kChartWidth, kChartHeight, QImage::Format_ARGB32_Premultiplied);
    paintParchment(image, 2024U);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);

    const QColor frameInk(92, 56, 30, 210);
    painter.setPen(QPen(frameInk, 1.6));
    painter.drawRoundedRect(QRectF(4.5, 4.5, kChartWidth - 9.0, kChartHeight - 9.0), 6.0, 6.0);
    painter.setPen(QPen(frameInk, 0.8));
    painter.drawRoundedRect(QRectF(7.5, 7.5, kChartWidth - 15.0, kChartHeight - 15.0), 4.0, 4.0);

    // The heading spells the alphabet's own name, f-u-th-a-r-k, in its runes.
    const QColor red(122, 31, 18);
    const std::array<Rune, 6> heading = {Rune::Fehu,  Rune::Uruz,   Rune::Thurisaz,
                                         Rune::Ansuz, Rune::Raidho, Rune::Kenaz};
    const double headingStep = 19.0;
    // Six runes at a 19 px step have centres from 181 to 276, centred on 228.5.
    const double headingLeft = kChartWidth / 2.0 - headingStep * 2.5;
    QPen headingPen(red, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    for (std::size_t i = 0; i < heading.size(); ++i) {
        const double x = headingLeft + headingStep * static_cast<double>(i);
        paintRuneGlyph(painter, heading[i], QRectF(x - 8.0, 17.0, 16.0, 26.0), headingPen);
    }
    // These rules run from the frame to 20 px short of the heading, with a red diamond 13 px out
    // from the heading's outer glyph centres.
    drawOrnamentRule(painter, 22.0, headingLeft - 20.0, 30.0, frameInk);
    drawOrnamentRule(painter, kChartWidth - headingLeft + 20.0, kChartWidth - 22.0, 30.0, frameInk);
    painter.setPen(Qt::NoPen);
    painter.setBrush(red);
    drawDiamond(painter, QPointF(headingLeft - 13.0, 30.0), 2.2);
    drawDiamond(painter, QPointF(kChartWidth - headingLeft + 13.0, 30.0), 2.2);
    painter.setBrush(Qt::NoBrush);

    // The three rows are the three families (aettir) of eight.
    drawOrnamentRule(painter, 16.0, kChartWidth - 16.0, 51.0, frameInk);
    drawOrnamentRule(painter, 16.0, kChartWidth - 16.0, 140.5, frameInk);
    drawOrnamentRule(painter, 16.0, kChartWidth - 16.0, 228.5, frameInk);

    QFont nameFont = pictureFont(serifFamilies(), 10.0, false, true);
    const QPen glyphPen(QColor(128, 30, 16), 3.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const QPen glyphCore(QColor(165, 58, 34, 150), 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // All glyphs go into one path per pen: one stroke is much cheaper than 48.
    QPainterPath glyphs;
    QPainterPath cores;
    for (int i = 0; i < kRuneCount; ++i) {
        const ChartCell& spot = kChartCells[static_cast<std::size_t>(i)];
        // Cell coordinates are divided by 15 and clamped to the image; a cell at 300 with width
        // 600 spans 20..60, centred on 40.
        const double left = std::max(0.0, spot.left / 15.0);
        const double right = std::min<double>(kChartWidth, (spot.left + spot.width) / 15.0);
        const double centreX = (left + right) / 2.0;
        // i / 8 puts runes 0–7, 8–15 and 16–23 in rows 0, 1 and 2.
        const double rowTop = kChartRowTop[static_cast<std::size_t>(i / 8)];
        const auto rune = static_cast<Rune>(i);
        const QRectF glyphBox(centreX - 18.2, rowTop + 3.8, 36.4, 42.4);
        glyphs.addPath(runeGlyphPath(rune, glyphBox));
        // The core box is inset 1.2 px on each side, so the thin light stroke falls inside the
        // thick dark one.
        cores.addPath(runeGlyphPath(rune, glyphBox.adjusted(1.2, 1.2, -1.2, -1.2)));

        const QString name = runeQName(rune);
        QFont font = nameFont;
        double size = 10.0;
        // Shrinks the font in half-pixel steps until the name fits in 46 px or the size reaches 7;
        // setPixelSize truncates, so a size of 9.5 sets 9 px.
        while (size > 7.0 && QFontMetricsF(font).horizontalAdvance(name) > 46.0) {
            size -= 0.5;
            font.setPixelSize(static_cast<int>(size));
        }
        painter.setFont(font);
        painter.setPen(QColor(74, 46, 26));
        painter.drawText(QRectF(centreX - 30.0, rowTop + 53.0, 60.0, 16.0),
                         Qt::AlignHCenter | Qt::AlignVCenter, name);
    }
    // The thick dark stroke is drawn first and the lighter core over it.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(glyphPen);
    painter.drawPath(glyphs);
    painter.setPen(glyphCore);
    painter.drawPath(cores);
    return image;
}

}  // namespace

const QImage& boardPicture()
{
    static const QImage image = paintChart();
    return image;
}

}  // namespace varendil::content::painting
