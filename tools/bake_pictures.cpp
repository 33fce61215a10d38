// Build step: paints every built-in picture once and writes its pixels to a
// file, with the resource list that compiles them into the program, so the
// program itself never paints a picture. Usage: bake_pictures FOLDER
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStringList>
#include <QTextStream>
#include <array>
#include <cstdio>

#include "content/outcomes.h"
#include "content/pictures/painted.h"

namespace pics = varendil::content::painting;

namespace {

class Baker {
public:
    explicit Baker(QString folder) : folder_(std::move(folder)) {}

    void picture(const QString& name, const QImage& painted)
    {
        QByteArray pixels;
        append(pixels, painted);
        write(name, pixels);
    }

    // Every size in one file, one picture after the other: the program builds
    // the icon again from one resource, without listing the resources.
    void icon(const QString& name, const QIcon& icon)
    {
        QByteArray pixels;
        for (const QSize& size : icon.availableSizes()) {
            append(pixels, icon.pixmap(size).toImage());
        }
        write(name, pixels);
    }

    bool finish()
    {
        QFile list(QDir(folder_).filePath(QStringLiteral("pictures.qrc")));
        if (!list.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            return false;
        }
        QTextStream out(&list);
        out << "<RCC>\n  <qresource prefix=\"/pictures\">\n";
        for (const QString& file : files_) {
            out << "    <file>" << file << "</file>\n";
        }
        out << "  </qresource>\n</RCC>\n";
        return !failed_;
    }

private:
    static void append(QByteArray& pixels, const QImage& painted)
    {
        // Opaque pictures are kept without an alpha channel: the quickest kind
        // to draw. The others premultiplied, as the program draws them.
        QImage image = painted.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        bool opaque = true;
        for (int y = 0; opaque && y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                if (qAlpha(line[x]) != 255) {
                    opaque = false;
                    break;
                }
            }
        }
        if (opaque) {
            image = image.convertToFormat(QImage::Format_RGB32);
        }
        // The pixels as they lie in memory behind a header of three numbers
        // (width, height, pixel format): the program takes them as they are,
        // with no image reader, and the resource compiler compresses them.
        const std::array<quint32, 3> header = {quint32(image.width()), quint32(image.height()),
                                               quint32(image.format())};
        pixels.append(reinterpret_cast<const char*>(header.data()), sizeof header);
        for (int y = 0; y < image.height(); ++y) {
            pixels.append(reinterpret_cast<const char*>(image.constScanLine(y)),
                          qsizetype(image.width()) * 4);
        }
    }

    void write(const QString& name, const QByteArray& pixels)
    {
        const QString file = name + QStringLiteral(".pixels");
        QFile out(QDir(folder_).filePath(file));
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(pixels) != pixels.size()) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(file));
            failed_ = true;
        }
        files_ << file;
    }

    QString folder_;
    QStringList files_;
    bool failed_ = false;
};

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    Baker bake(folder);
    bake.picture(QStringLiteral("board"), pics::boardPicture());
    bake.picture(QStringLiteral("banner"), pics::bannerPicture());
    // Scaled once here rather than on every paint of the first window.
    bake.picture(QStringLiteral("welcome"),
                 pics::welcomePicture().scaled(varendil::content::kWelcomePictureShown, Qt::IgnoreAspectRatio,
                                               Qt::SmoothTransformation));
    bake.picture(QStringLiteral("cover"), pics::coverPicture());
    bake.picture(QStringLiteral("stone_back"), pics::stoneBack());
    for (int slot = 0; slot < varendil::kOutcomeSlotCount; ++slot) {
        // Slots that show the same outcome share one photograph.
        if (varendil::canonicalSlot(slot) == slot) {
            bake.picture(QStringLiteral("photo_%1").arg(slot, 2, 10, QLatin1Char('0')),
                         pics::runePhotograph(slot));
        }
    }
    bake.icon(QStringLiteral("main_icon"), pics::mainIcon());
    bake.icon(QStringLiteral("welcome_icon"), pics::welcomeIcon());
    bake.icon(QStringLiteral("find_icon"), pics::findIcon());
    bake.icon(QStringLiteral("lion_icon"), pics::lionIcon());
    bake.picture(QStringLiteral("credits_left"), pics::creditsLeftPicture());
    bake.picture(QStringLiteral("credits_right"), pics::creditsRightPicture());
    bake.picture(QStringLiteral("lion"), pics::lionPicture());
    for (int back = 0; back < 14; ++back) {
        bake.picture(QStringLiteral("initiation_stone_%1").arg(back, 2, 10, QLatin1Char('0')),
                     pics::initiationStonePicture(back));
    }
    bake.picture(QStringLiteral("ring"), pics::ringPicture());
    return bake.finish() ? 0 : 1;
}
