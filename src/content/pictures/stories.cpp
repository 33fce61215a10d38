/*
 * Draws the stories pictures in code with QPainter: a lion, the faces of the fourteen cycle stones
 * and a ring, each into a new transparent or white QImage. The public getters keep each result in
 * a function-local static, so a picture is painted on the first call and the same image is
 * returned after that. Stone faces are cached per back index, each in its own slot. Each face is
 * built from its kCycleStones entry by paintCycleStone, which lays down a shaded pebble with
 * paintPebble, then strokes the rune over it and writes the number and name below.
 */
#include "content/pictures/painted.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <optional>

#include "content/rune_glyphs.h"

namespace varendil::content::painting {

namespace {

// One entry of kCycleStones; pixels is the size of the whole face image, pebble and label
// together.
struct CycleStone {
    std::optional<Rune> rune;  // none: the blank rune
    int number;
    const char* name;
    QSize pixels;
};

// By back index: the rune each face shows, its number in the cycle and the
// name the game gives it.
const std::array<CycleStone, 14> kCycleStones = {{
    {Rune::Ansuz, 3, "Ansuz", {107, 152}},
    {Rune::Uruz, 5, "Uruz", {100, 162}},
    {Rune::Thurisaz, 21, "Thurisaz", {126, 170}},
    {std::nullopt, 0, "", {78, 111}},
    {Rune::Raidho, 20, "Raido", {79, 176}},
    {Rune::Kenaz, 14, "Kano", {91, 156}},
    {Rune::Dagaz, 22, "Dagaz", {108, 162}},
    {Rune::Perthro, 6, "Perth", {86, 196}},
    {Rune::Hagalaz, 19, "Hagalaz", {121, 166}},
    {Rune::Nauthiz, 7, "Nauthiz", {107, 163}},
    {Rune::Inguz, 8, "Inguz", {145, 208}},
    {Rune::Othila, 4, "Othila", {106, 154}},
    {Rune::Ehwaz, 17, "Ehwaz", {108, 159}},
    {Rune::Berkana, 16, "Berkana", {116, 162}},
}};

// A river stone: an uneven oval, lit from the upper left, on the panel's
// light background.
void paintPebble(QPainter& p, const QRectF& box, int seed)
{
    QPainterPath path;
    const QPointF c = box.center();
    const double rx = box.width() / 2.0;
    const double ry = box.height() / 2.0;
    constexpr int kPoints = 12;
    // The loop runs kPoints + 1 times, so the last point, taken modulo kPoints, lands on the first
    // and the outline closes. Each point is pulled in by a wobble of 0.95 to 1.0 of the radius:
    // for seed 0, point 0 gets 1.0, and point 1 gets (13 % 5) = 3, giving 1 - 0.05 * 3 / 4 =
    // 0.9625.
    for (int i = 0; i <= kPoints; ++i) {
        const double a = 2.0 * M_PI * (i % kPoints) / kPoints;
        const double wobble = 1.0 - 0.05 * ((seed * 7 + (i % kPoints) * 13) % 5) / 4.0;
        const QPointF pt(c.x() + std::cos(a) * rx * wobble, c.y() + std::sin(a) * ry * wobble);
        if (i == 0) {
            path.moveTo(pt);
        } else {
            // Each segment is a quadratic curve whose control point sits on the half-step angle at
            // 1.04 of the radius, so the arcs between the wobbled points bulge slightly outward.
            const double mid = 2.0 * M_PI * ((i - 0.5)) / kPoints;
            path.quadTo(QPointF(c.x() + std::cos(mid) * rx * 1.04, c.y() + std::sin(mid) * ry * 1.04), pt);
        }
    }
    // The gradient's centre lies up and to the left of the stone's centre and reaches 1.5 times
    // the larger radius, so the upper left is the lightest part and the lower right the darkest.
    QRadialGradient shade(c.x() - rx * 0.35, c.y() - ry * 0.4, std::max(rx, ry) * 1.5);
    shade.setColorAt(0.0, QColor(214, 206, 190));
    shade.setColorAt(0.55, QColor(160, 150, 134));
    shade.setColorAt(1.0, QColor(92, 84, 74));
    // The outline width follows the stone's width but never drops below one pixel.
    p.setPen(QPen(QColor(70, 62, 54), std::max(1.0, box.width() / 60.0)));
    p.setBrush(shade);
    p.drawPath(path);
}

// seed only changes the pebble's wobble; initiationStonePicture passes the back index.
QImage paintCycleStone(const CycleStone& stone, int seed)
{
    QImage image(stone.pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = stone.pixels.width();
    const double h = stone.pixels.height();
    const bool blank = !stone.rune;
    // The stone fills the picture when blank; otherwise it leaves room for the label.
    const QRectF stoneBox = blank ? QRectF(2, 2, w - 4, h - 4) : QRectF(3, 3, w - 6, h * 0.70);
    paintPebble(p, stoneBox, seed);
    if (blank) {
        return image;
    }
    // The glyph area is the middle half of the stone across and its middle 64 percent down;
    // paintRuneGlyph then fits the rune's own proportions inside it.
    const QRectF glyphBox = stoneBox.adjusted(stoneBox.width() * 0.25, stoneBox.height() * 0.18,
                                              -stoneBox.width() * 0.25, -stoneBox.height() * 0.18);
    // The stroke width follows the face width with a floor of 2 px: the Ansuz face, 107 px wide,
    // gets 107 / 16 ≈ 6.7 px.
    QPen ink(QColor(122, 24, 18), std::max(2.0, w / 16.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    paintRuneGlyph(p, *stone.rune, glyphBox, ink);

    QFont font(QStringLiteral("Liberation Serif"));
    font.setBold(true);
    // The label height is 8.5 percent of the face height, with a floor of 9 px; a 152 px face
    // gives int(12.92) = 12 px.
    font.setPixelSize(std::max(9, int(h * 0.085)));
    p.setFont(font);
    p.setPen(QColor(40, 30, 24));
    // The label starts at 73 percent of the height, just below the stone box, which ends at 3 +
    // 0.70h (110.96 against 109.4 for a 152 px face).
    const QRectF label(0, h * 0.73, w, h * 0.27);
    p.drawText(label, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
               QString::number(stone.number) + QLatin1Char('\n') + QLatin1String(stone.name));
    return image;
}

// A seated lion in profile, golden on the panel, its mane a ring of dark locks.
QImage paintLion(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The lion is drawn in fixed 86 x 102 units, and this scale maps them onto the requested size
    // separately on each axis. The 114 x 126 icon is therefore stretched by about 1.33 across and
    // 1.24 down.
    p.scale(width / 86.0, height / 102.0);
    const QColor body(205, 150, 60);
    const QColor mane(130, 70, 25);
    const QColor line(70, 40, 15);
    p.setPen(QPen(line, 1.2));

    // Tail, curling up behind the haunch.
    QPainterPath tail;
    tail.moveTo(62, 88);
    tail.cubicTo(82, 90, 84, 70, 76, 62);
    p.setBrush(Qt::NoBrush);
    p.drawPath(tail);
    p.setBrush(mane);
    p.drawEllipse(QPointF(76, 61), 3.5, 4.5);

    // Body, haunch and forelegs.
    p.setBrush(body);
    QPainterPath trunk;
    trunk.moveTo(28, 56);
    trunk.cubicTo(36, 50, 58, 56, 66, 70);
    trunk.cubicTo(72, 82, 70, 96, 60, 98);
    trunk.lineTo(24, 98);
    trunk.cubicTo(20, 86, 22, 66, 28, 56);
    p.drawPath(trunk);
    p.drawRoundedRect(QRectF(24, 70, 9, 29), 4, 4);
    p.drawRoundedRect(QRectF(36, 72, 9, 27), 4, 4);
    p.drawEllipse(QRectF(48, 74, 22, 24));

    // Mane: locks around the head.
    p.setBrush(mane);
    // Fourteen locks, evenly spaced on an ellipse of radii 17 and 19 around the head centre (30,
    // 36); the dark disc drawn next fills the gaps behind them.
    for (int i = 0; i < 14; ++i) {
        const double a = 2.0 * M_PI * i / 14.0;
        p.drawEllipse(QPointF(30 + std::cos(a) * 17, 36 + std::sin(a) * 19), 8, 8);
    }
    p.drawEllipse(QPointF(30, 36), 19, 21);

    // Face.
    p.setBrush(body);
    // The face is drawn after the mane so that it covers the inner half of the locks.
    p.drawEllipse(QRectF(16, 22, 28, 30));
    p.setBrush(QColor(235, 200, 130));
    p.drawEllipse(QRectF(22, 38, 16, 12));
    p.setBrush(line);
    p.drawEllipse(QPointF(24, 33), 2, 2);
    p.drawEllipse(QPointF(36, 33), 2, 2);
    QPainterPath nose;
    nose.moveTo(27, 40);
    nose.lineTo(33, 40);
    nose.lineTo(30, 44);
    nose.closeSubpath();
    p.drawPath(nose);
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree: each arc starts at 180 degrees and sweeps half a turn,
    // giving the two lower half-ellipses of the mouth.
    p.drawArc(QRectF(25, 43, 5, 4), 180 * 16, 180 * 16);
    p.drawArc(QRectF(30, 43, 5, 4), 180 * 16, 180 * 16);
    // Ears.
    p.setBrush(body);
    p.drawEllipse(QPointF(19, 22), 4, 4);
    p.drawEllipse(QPointF(41, 22), 4, 4);
    return image;
}

QImage paintRing()
{
    QImage image(2150, 2245, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    // The ring keeps to the picture's upper part: both game windows write their
    // hint across the picture's lower edge.
    const QPointF c(2150 / 2.0, 935.0);
    p.setPen(QPen(Qt::black, 18));
    // The outer ring spans y = 35 to 1835 before its pen width, which leaves about 400 px free
    // below it.
    p.drawEllipse(c, 1000.0, 900.0);
    p.setPen(QPen(Qt::black, 12));
    p.drawEllipse(c, 640.0, 577.0);
    return image;
}

}  // namespace

const QImage& lionPicture()
{
    // A function-local static is built once, on the first call, and the same image is returned
    // from then on.
    static const QImage image = paintLion(86, 102);
    return image;
}

QIcon lionIcon()
{
    // The icon is painted at its own size rather than scaled from the 86 x 102 picture, so its
    // strokes are drawn at that size.
    static const QIcon icon(QPixmap::fromImage(paintLion(114, 126)));
    return icon;
}

const QImage& initiationStonePicture(int back)
{
    // Each back has its own optional slot, filled on its first request, so only the faces that are
    // asked for get painted.
    static std::array<std::optional<QImage>, 14> faces;
    static const QImage none;
    // A back outside 0..13 paints nothing and gets a reference to a default-constructed, null
    // QImage.
    if (back < 0 || back >= 14) {
        return none;
    }
    auto& face = faces[std::size_t(back)];
    if (!face) {
        face = paintCycleStone(kCycleStones[std::size_t(back)], back);
    }
    return *face;
}

const QImage& ringPicture()
{
    static const QImage image = paintRing();
    return image;
}

}  // namespace varendil::content::painting
