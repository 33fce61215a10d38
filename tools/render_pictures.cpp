// Developer tool: renders every built-in picture to PNG files for a visual check,
// with sheets of the photographs and icons and the time each picture takes:
//   cmake --build build/release --target varendil_render_pictures
//   QT_QPA_PLATFORM=offscreen build/release/src/varendil_render_pictures /tmp/pics
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QString>
#include <cstdio>
#include <functional>

#include "content/pictures/figure.h"
#include "content/pictures/painted.h"

namespace pics = varendil::content::painting;

namespace {

void save(const QImage& image, const QString& dir, const QString& name)
{
    // Builds the file path as dir/name.png; the PNG format comes from that extension.
    const QString path = dir + QLatin1Char('/') + name + QStringLiteral(".png");
    // A failed write is only reported on stderr and the run carries on, so main still returns 0.
    if (!image.save(path)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    }
}

// Wraps a function that returns a reference so each picture can be timed and passed straight on to
// save. Only the paint() call is measured, because the printf comes after the elapsed time is
// read.
const QImage& timed(const char* label, const std::function<const QImage&()>& paint)
{
    QElapsedTimer timer;
    timer.start();
    const QImage& image = paint();
    std::printf("%-16s %4d x %-4d %6.2f ms\n", label, image.width(), image.height(),
                static_cast<double>(timer.nsecsElapsed()) / 1e6);
    return image;
}

// Lays images out in a grid over a light background, like the program's windows.
QImage sheet(const QList<QImage>& images, int columns, int cellW, int cellH)
{
    // Rounds up so a partial last row still gets a row. For example, 18 inverted photos in 6
    // columns give (18+5)/6 = 3 rows.
    const int rows = (static_cast<int>(images.size()) + columns - 1) / columns;
    QImage out(columns * cellW, rows * cellH, QImage::Format_ARGB32_Premultiplied);
    out.fill(QColor(240, 240, 240));
    QPainter painter(&out);
    for (int i = 0; i < images.size(); ++i) {
        // Centres each image in its cell. An image larger than the cell gets a negative offset and
        // spills into its neighbours.
        const int x = (i % columns) * cellW + (cellW - images[i].width()) / 2;
        const int y = (i / columns) * cellH + (cellH - images[i].height()) / 2;
        painter.drawImage(x, y, images[i]);
        // Writes the list index in the top-left corner of each cell, so a picture on the sheet can
        // be matched to its slot.
        painter.drawText(QRect((i % columns) * cellW + 2, (i / columns) * cellH + 2, 40, 14), Qt::AlignLeft,
                         QString::number(i));
    }
    return out;
}

}  // namespace

int main(int argc, char** argv)
{
    // QPixmap and QIcon::pixmap need a running QGuiApplication, so it is created before any
    // picture or icon is made.
    QGuiApplication app(argc, argv);
    // Without an argument, files go to /tmp/pics. mkpath also creates missing parent folders.
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/pics");
    QDir().mkpath(dir);

    save(timed("board", pics::boardPicture), dir, QStringLiteral("board"));
    {
        // The chart with the hot spots of the main window drawn over it, to check
        // that every rune lies under its own spot.
        static const int spots[24][4] = {
            {120, 960, 735, 1215},   {840, 840, 855, 1215},   {1680, 840, 735, 1215},
            {2520, 840, 615, 1215},  {3360, 960, 615, 1095},  {4200, 840, 615, 1215},
            {5040, 840, 735, 1215},  {5880, 960, 735, 1095},  {120, 2160, 615, 1095},
            {960, 2160, 615, 1215},  {1800, 2160, 615, 1215}, {2520, 2160, 615, 1095},
            {3240, 2160, 735, 1215}, {4080, 2160, 735, 1095}, {5040, 2160, 615, 1215},
            {5880, 2160, 735, 1215}, {-120, 3480, 975, 1095}, {960, 3480, 615, 1215},
            {1800, 3480, 615, 1215}, {2640, 3480, 495, 1095}, {3360, 3480, 615, 1095},
            {4200, 3480, 615, 1095}, {5040, 3480, 735, 1095}, {6000, 3480, 615, 1215}};
        // boardPicture returns a const reference, so a copy gives a separate image to draw on.
        QImage overlay = pics::boardPicture().copy();
        QPainter painter(&overlay);
        painter.setPen(QPen(QColor(0, 90, 255, 180), 1.0));
        for (const auto& spot : spots) {
            // Each spot value is divided by 15 to get picture pixels. The 0.5 inset and the 1.0
            // shrink keep the 1-pixel outline inside the spot. For example, {120, 960, 735, 1215}
            // becomes the rect (8.5, 64.5, 48, 80).
            painter.drawRect(QRectF(spot[0] / 15.0 + 0.5, spot[1] / 15.0 + 0.5, spot[2] / 15.0 - 1.0,
                                    spot[3] / 15.0 - 1.0));
        }
        // The painter is ended so the overlay is no longer being painted when it is saved.
        painter.end();
        save(overlay, dir, QStringLiteral("board_hotspots"));
    }
    save(timed("banner", pics::bannerPicture), dir, QStringLiteral("banner"));
    save(timed("welcome", pics::welcomePicture), dir, QStringLiteral("welcome"));
    save(timed("cover", pics::coverPicture), dir, QStringLiteral("cover"));
    save(timed("stone back", pics::stoneBack), dir, QStringLiteral("stone_back"));

    QList<QImage> photos;
    // Slots 0 to 23 make up the upright sheet and slots 24 to 41 the inverted one.
    for (int slot = 0; slot < 42; ++slot) {
        // The label is held in a QByteArray because timed takes a const char*, and constData stays
        // valid for the whole call.
        const QByteArray label = QByteArray("photo ") + QByteArray::number(slot);
        const QImage& image =
            timed(label.constData(), [slot]() -> const QImage& { return pics::runePhotograph(slot); });
        // The slot number is zero-padded to two digits, so slot 7 is saved as photo_07.png.
        save(image, dir, QStringLiteral("photo_%1").arg(slot, 2, 10, QLatin1Char('0')));
        photos << image;
    }
    // Compares the addresses of the returned references to report whether two slots hand back the
    // very same image object.
    std::printf("slots 26/29 shared: %s, 24/40 shared: %s\n",
                &pics::runePhotograph(26) == &pics::runePhotograph(29) ? "yes" : "no",
                &pics::runePhotograph(24) == &pics::runePhotograph(40) ? "yes" : "no");
    save(sheet(photos.mid(0, 24), 6, 275, 245), dir, QStringLiteral("photos_upright"));
    save(sheet(photos.mid(24), 6, 275, 245), dir, QStringLiteral("photos_inverted"));

    QElapsedTimer timer;
    timer.start();
    QList<QImage> icons;
    // Gives 10 images in order, the main icon at 16 to 64 and then the welcome icon, which fill a
    // 5-column sheet of 2 rows. The timer covers both creating the icons and rendering their
    // pixmaps.
    for (const QIcon& icon : {pics::mainIcon(), pics::welcomeIcon()}) {
        for (const int size : {16, 24, 32, 48, 64}) {
            icons << icon.pixmap(size, size).toImage();
        }
    }
    std::printf("%-16s %6.2f ms\n", "icons", static_cast<double>(timer.nsecsElapsed()) / 1e6);
    save(sheet(icons, 5, 72, 72), dir, QStringLiteral("icons"));

    {
        QImage figure(240, 360, QImage::Format_ARGB32_Premultiplied);
        figure.fill(QColor(235, 230, 220));
        QPainter painter(&figure);
        pics::paintSeerFigure(painter, QRectF(20, 40, 200, 310), QColor(36, 38, 56),
                              QColor(214, 208, 196, 170));
        painter.end();
        save(figure, dir, QStringLiteral("figure"));
    }

    // The welcome painting as the elliptic window shows it.
    QImage window(759, 376, QImage::Format_ARGB32_Premultiplied);
    // Pixels outside the oval stay transparent. The oval spans x 33 to 759 and y 6 to 376, so it
    // touches the right and bottom edges of the window.
    window.fill(Qt::transparent);
    {
        // The painter lives in this block so it is destroyed before the window image is saved.
        QPainter painter(&window);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        QPainterPath oval;
        oval.addEllipse(QRectF(33, 6, 726, 370));
        painter.setClipPath(oval);
        // The painting is scaled to about 774.9 by 390 pixels, which is larger than the 759 by 376
        // window. The oval clip cuts off the excess.
        painter.drawImage(QRectF(0, 0, 11623 / 15.0, 5850 / 15.0), pics::welcomePicture());
        // Clipping is turned off so the captions are not cut by the oval.
        painter.setClipping(false);
        // Stand-ins for the captions that lie over the painting, to judge legibility.
        painter.setPen(Qt::black);
        QFont title(QStringLiteral("Jessen"));
        title.setPixelSize(32);
        title.setBold(true);
        title.setItalic(true);
        painter.setFont(title);
        painter.drawText(QRectF(64, 80, 366, 70), Qt::AlignHCenter | Qt::TextWordWrap,
                         QStringLiteral("Varendil con Runas "));
        QFont script(QStringLiteral("Dancing Script"));
        script.setPixelSize(21);
        script.setBold(true);
        painter.setFont(script);
        painter.drawText(QRectF(72, 136, 310, 73), Qt::AlignHCenter | Qt::TextWordWrap,
                         QStringLiteral("Una manera de conectarse con su interior "));
        QFont small(QStringLiteral("Liberation Sans"));
        small.setPixelSize(11);
        small.setBold(true);
        painter.setFont(small);
        painter.drawText(QRectF(48, 208, 329, 25), Qt::AlignHCenter,
                         QStringLiteral("Software: Varendil con Runas.exe, (32 bits)"));
        painter.drawText(QRectF(72, 240, 121, 17), Qt::AlignLeft, QStringLiteral("Arte"));
        // QPainter keeps its own copy of the font, so the new size only takes effect through the
        // next setFont call.
        script.setPixelSize(13);
        painter.setFont(script);
        painter.drawText(QRectF(136, 288, 65, 25), Qt::AlignLeft, QStringLiteral("Español"));
        painter.drawText(QRectF(216, 288, 81, 25), Qt::AlignLeft, QStringLiteral("Português"));
        painter.drawText(QRectF(312, 288, 57, 17), Qt::AlignLeft, QStringLiteral("Entrar"));
    }
    save(window, dir, QStringLiteral("welcome_window"));
    return 0;
}
