/*
 * Paints the cover and the single stone back, each once on first use. For the cover, velvet pixels
 * are written across threads and a painter adds an embroidered border. Then 42 stones in a 6 × 7
 * grid are each painted on a transparent layer in parallel and composited in index order. The back
 * is one large stone on a transparent canvas.
 */
#include "content/pictures/painted.h"

#include <QPainter>
#include <QPen>
#include <cmath>

#include "content/pictures/stone.h"

// The cover of face-down stones on cloth, and the back of one stone.
namespace varendil::content::painting {

namespace {

// The folds slant (x/140 + y/420), so the sheen bands lean. The border factor drops to 0.72 at the
// edges and reaches 1 about 40 px in. A product of sines at 2.1 rad per pixel repeats about every
// 3 px, giving a checked weave.
void paintCloth(QImage& image, std::uint32_t seed)
{
    const int w = image.width();
    const int h = image.height();
    const Colour velvet{0.33, 0.09, 0.13};
    const Colour sheen{0.55, 0.20, 0.24};
    const SmoothField folds(w, h, 4, [&](double x, double y) {
        return smoothStep(0.35, 0.8, fractalNoise(x / 140.0 + y / 420.0, y / 90.0, seed, 4)) * 0.8;
    });
    const SmoothField border(w, h, 4, [&](double x, double y) {
        const double edge = std::min({x + 0.5, y + 0.5, w - x - 0.5, h - y - 0.5});
        return 0.72 + 0.28 * smoothStep(0.0, 40.0, edge);
    });
    const std::vector<double> weaveX = weaveTable(w, 2.1);
    const std::vector<double> weaveY = weaveTable(h, 2.1);
    const PixelRows rows(image);
    parallelFor(0, h, 16, [&](int y) {
        QRgb* line = rows[y];
        for (int x = 0; x < w; ++x) {
            const double nap = latticeValue(x, y, seed + 3U);
            const double weave =
                0.5 + 0.5 * weaveX[static_cast<std::size_t>(x)] * weaveY[static_cast<std::size_t>(y)];
            const Colour c = mix(velvet, sheen, folds.at(x, y));
            // With nap 0.5, weave 0.5 and border 1, the factor is 0.94 + 0.05 + 0.02 = 1.01.
            line[x] = opaque(scaled(c, (0.94 + 0.10 * nap + 0.04 * weave) * border.at(x, y)));
        }
    });
}

// The set is of quiet river stones; the bright ones are kept for the faces.
constexpr std::array<int, 6> kCoverMaterials = {0, 1, 3, 7, 6, 0};

QImage paintCover()
{
    constexpr int w = 438;
    constexpr int h = 508;
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    paintCloth(image, 5150U);
    {
        // An embroidered gold border around the cloth.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        const QColor thread(206, 166, 86, 200);
        // The outer line is dashed stitching and the inner one solid; the diamonds below sit on
        // the inner rectangle's corners.
        painter.setPen(QPen(thread, 1.4, Qt::DashLine));
        painter.drawRect(QRectF(6.5, 6.5, w - 13.0, h - 13.0));
        painter.setPen(QPen(thread, 0.9));
        painter.drawRect(QRectF(9.5, 9.5, w - 19.0, h - 19.0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(thread);
        for (const QPointF corner :
             {QPointF(9.5, 9.5), QPointF(w - 9.5, 9.5), QPointF(9.5, h - 9.5), QPointF(w - 9.5, h - 9.5)}) {
            drawDiamond(painter, corner, 4.0);
        }
    }
    constexpr int columns = 6;
    constexpr int rows = 7;
    constexpr int count = columns * rows;
    // A 12 px margin on each side leaves cells of 414/6 = 69 by 484/7 ≈ 69.1 px.
    const double cellW = (w - 24.0) / columns;
    const double cellH = (h - 24.0) / rows;
    // Each stone is painted on a layer of its own, all at once, and the layers
    // are then laid down in order, so shadows fall the same way every time.
    std::array<QImage, count> layers;
    std::array<QPoint, count> origins;
    // One item per thread lets each stone take its own thread; each stone writes only its own slot
    // of layers and origins, so no locking is needed.
    parallelFor(0, count, 1, [&](int n) {
        const int r = n / columns;
        const int c = n % columns;
        // Seeding from n alone makes each stone's size, offset and material independent of how
        // threads share the work.
        Random rnd(static_cast<std::uint32_t>(n) * 977U + 3U);
        const double sw = cellW * rnd.range(0.84, 0.92);
        const double sh = cellH * rnd.range(0.72, 0.82);
        // The centre is jittered by up to ±2.5 px and then shifted 2 px left and 3 px up.
        const double cx = 12.0 + cellW * (c + 0.5) + rnd.range(-2.5, 2.5) - 2.0;
        const double cy = 12.0 + cellH * (r + 0.5) + rnd.range(-2.5, 2.5) - 3.0;
        // The layer starts 0.6 cell before the centre and is 1.3 cells across, while a stone is at
        // most 0.92 cell wide, so it fits with room around it.
        const QPoint origin(static_cast<int>(std::floor(cx - cellW * 0.6)),
                            static_cast<int>(std::floor(cy - cellH * 0.6)));
        QImage layer = blankCanvas(static_cast<int>(cellW * 1.3), static_cast<int>(cellH * 1.3));
        StoneLook look;
        look.seed = static_cast<std::uint32_t>(n) + 500U;
        // Material 0 appears twice among the six entries, so it is picked for a third of the
        // stones.
        look.material = kCoverMaterials[rnd.next() % kCoverMaterials.size()];
        look.turn = rnd.range(-0.6, 0.6);
        // Subtracting the origin moves the stone's rectangle into layer coordinates.
        paintStone(layer, QRectF(cx - sw / 2.0 - origin.x(), cy - sh / 2.0 - origin.y(), sw, sh), look);
        layers[static_cast<std::size_t>(n)] = layer;
        origins[static_cast<std::size_t>(n)] = origin;
    });
    QPainter painter(&image);
    // Layers are drawn row by row, so later stones overlap earlier ones the same way every time.
    for (std::size_t n = 0; n < layers.size(); ++n) {
        painter.drawImage(origins[n], layers[n]);
    }
    painter.end();
    return image;
}

QImage paintStoneBack()
{
    QImage image = blankCanvas(446, 435);
    StoneLook look;
    look.seed = 4242U;
    look.material = 0;
    look.shadow = 0.8;
    // The stone fills 84% × 78% of the canvas, leaving margins of 5% left, 11% right, 6% top and
    // 16% bottom.
    paintStone(image, QRectF(446 * 0.05, 435 * 0.06, 446 * 0.84, 435 * 0.78), look);
    return image;
}

}  // namespace

const QImage& coverPicture()
{
    static const QImage image = paintCover();
    return image;
}

const QImage& stoneBack()
{
    static const QImage image = paintStoneBack();
    return image;
}

}  // namespace varendil::content::painting
