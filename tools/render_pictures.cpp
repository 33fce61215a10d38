// Developer tool: renders every built-in picture to PNG files for a visual check.
// Build by hand, for example (one line):
//   g++ -std=c++20 -fPIC -O2 -I src tools/render_pictures.cpp src/content/*.cpp
//       $(pkg-config --cflags --libs Qt6Gui) -o /tmp/render_pictures
//   QT_QPA_PLATFORM=offscreen /tmp/render_pictures /tmp/pics
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QString>
#include <cstdio>
#include <functional>

#include "content/pictures.h"

namespace pics = varendil::content;

namespace {

void save(const QImage& image, const QString& dir, const QString& name)
{
    const QString path = dir + QLatin1Char('/') + name + QStringLiteral(".png");
    if (!image.save(path)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    }
}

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
    const int rows = (static_cast<int>(images.size()) + columns - 1) / columns;
    QImage out(columns * cellW, rows * cellH, QImage::Format_ARGB32_Premultiplied);
    out.fill(QColor(240, 240, 240));
    QPainter painter(&out);
    for (int i = 0; i < images.size(); ++i) {
        const int x = (i % columns) * cellW + (cellW - images[i].width()) / 2;
        const int y = (i / columns) * cellH + (cellH - images[i].height()) / 2;
        painter.drawImage(x, y, images[i]);
        painter.drawText(QRect((i % columns) * cellW + 2, (i / columns) * cellH + 2, 40, 14), Qt::AlignLeft,
                         QString::number(i));
    }
    return out;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/pics");
    QDir().mkpath(dir);

    save(timed("board", pics::boardPicture), dir, QStringLiteral("board"));
    save(timed("banner", pics::bannerPicture), dir, QStringLiteral("banner"));
    save(timed("welcome", pics::welcomePicture), dir, QStringLiteral("welcome"));
    save(timed("cover", pics::coverPicture), dir, QStringLiteral("cover"));
    save(timed("stone back", pics::stoneBack), dir, QStringLiteral("stone_back"));

    QList<QImage> photos;
    for (int slot = 0; slot < 42; ++slot) {
        const QByteArray label = QByteArray("photo ") + QByteArray::number(slot);
        const QImage& image = timed(label.constData(), [slot]() -> const QImage& { return pics::runePhotograph(slot); });
        save(image, dir, QStringLiteral("photo_%1").arg(slot, 2, 10, QLatin1Char('0')));
        photos << image;
    }
    std::printf("slots 26/29 shared: %s, 24/40 shared: %s\n",
                &pics::runePhotograph(26) == &pics::runePhotograph(29) ? "yes" : "no",
                &pics::runePhotograph(24) == &pics::runePhotograph(40) ? "yes" : "no");
    save(sheet(photos.mid(0, 24), 6, 275, 245), dir, QStringLiteral("photos_upright"));
    save(sheet(photos.mid(24), 6, 275, 245), dir, QStringLiteral("photos_inverted"));

    QElapsedTimer timer;
    timer.start();
    QList<QImage> icons;
    for (const QIcon& icon : {pics::mainIcon(), pics::welcomeIcon()}) {
        for (const int size : {16, 24, 32, 48, 64}) {
            icons << icon.pixmap(size, size).toImage();
        }
    }
    std::printf("%-16s %6.2f ms\n", "icons", static_cast<double>(timer.nsecsElapsed()) / 1e6);
    save(sheet(icons, 5, 72, 72), dir, QStringLiteral("icons"));

    // The welcome painting as the elliptic window shows it.
    QImage window(759, 376, QImage::Format_ARGB32_Premultiplied);
    window.fill(Qt::transparent);
    {
        QPainter painter(&window);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        QPainterPath oval;
        oval.addEllipse(QRectF(33, 6, 726, 370));
        painter.setClipPath(oval);
        painter.drawImage(QRectF(0, 0, 11623 / 15.0, 5850 / 15.0), pics::welcomePicture());
        painter.setClipping(false);
        painter.setPen(QColor(0, 0, 0, 60));
        painter.drawRect(QRectF(64, 80, 366, 70));
        painter.drawRect(QRectF(72, 136, 310, 73));
        painter.drawRect(QRectF(48, 208, 329, 25));
        painter.drawRect(QRectF(72, 240, 321, 17));
        painter.drawRect(QRectF(136, 288, 234, 25));
    }
    save(window, dir, QStringLiteral("welcome_window"));
    return 0;
}
