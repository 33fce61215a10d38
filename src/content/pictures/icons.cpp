#include "content/pictures/painted.h"

#include <QPainter>
#include <QPen>

#include <QPixmap>

#include "content/pictures/stone.h"
#include "content/rune_glyphs.h"

// The windows' icons: a rune stone at each of the usual sizes.
namespace varendil::content::painting {

namespace {

QImage paintIconStone(int size, Rune rune, int material, std::uint32_t seed, const Colour& ink)
{
    QImage image = blankCanvas(size, size);
    StoneLook look;
    look.seed = seed;
    look.material = material;
    look.ink = ink;
    const bool tiny = size < 32;
    if (tiny) {
        // Relief does not survive a handful of pixels: a plain stone with the
        // rune painted on crisply reads better.
        look.shadow = 0.0;
        const QRectF box(0.5, size * 0.08, size - 1.0, size * 0.86);
        paintStone(image, box, look);
        QPainter painter(&image);
        const double pen = size <= 16 ? 1.5 : 2.0;
        paintRuneGlyph(painter, rune,
                       QRectF(box.center().x() - size * 0.3, size * 0.16, size * 0.6, size * 0.7),
                       QPen(toQColor(ink), pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        return image;
    }
    look.rune = rune;
    look.shadow = 0.7;
    // At icon sizes the relief alone is too faint to read, so the groove is painted.
    look.inkDepth = size >= 48 ? 0.6 : 0.9;
    look.grooveWidth = size * 0.09;
    look.glyphScale = 1.12;
    const double margin = size * 0.04;
    paintStone(image,
               QRectF(margin, margin + size * 0.03, size - 2.0 * margin - size * 0.05,
                      size - 2.0 * margin - size * 0.1),
               look);
    return image;
}

std::vector<QImage> paintIconSizes(Rune rune, int material, std::uint32_t seed, const Colour& ink)
{
    std::vector<QImage> sizes;
    for (const int size : {16, 24, 32, 48, 64}) {
        sizes.push_back(paintIconStone(size, rune, material, seed, ink));
    }
    return sizes;
}

// Images may be painted on any thread; the icon's pixmaps only on the window thread.
QIcon toIcon(const std::vector<QImage>& sizes)
{
    QIcon icon;
    for (const QImage& image : sizes) {
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

const std::vector<QImage>& mainIconSizes()
{
    static const std::vector<QImage> sizes = paintIconSizes(Rune::Ansuz, 0, 11U, Colour{0.93, 0.84, 0.56});
    return sizes;
}

const std::vector<QImage>& welcomeIconSizes()
{
    static const std::vector<QImage> sizes = paintIconSizes(Rune::Wunjo, 2, 26U, Colour{0.45, 0.10, 0.05});
    return sizes;
}

}  // namespace

QIcon mainIcon()
{
    static const QIcon icon = toIcon(mainIconSizes());
    return icon;
}

QIcon welcomeIcon()
{
    static const QIcon icon = toIcon(welcomeIconSizes());
    return icon;
}

}  // namespace varendil::content::painting
