// The built-in pictures as the program shows them: painted once at build time
// and compiled in as their pixels, so a picture costs only its unpacking, and
// only when it is first shown. No image reader is involved, which would look
// through every image plugin of the system first.
#include <QIcon>
#include <QImage>
#include <QResource>
#include <array>
#include <cstring>
#include <optional>
#include <vector>

#include "content/outcomes.h"
#include "content/pictures.h"

// The resource's own initialiser, called by name so that the linker keeps the
// resource in this static library.
int qInitResources_pictures();

namespace varendil::content {

namespace {

void registerPictures()
{
    static const int registered = ::qInitResources_pictures();
    static_cast<void>(registered);
}

void releasePixels(void* pixels)
{
    delete static_cast<QByteArray*>(pixels);
}

// The pictures of one resource, one after the other. Each shares the unpacked
// bytes instead of being copied out of them, so that the welcome painting is
// never in memory twice while the first window is being drawn. Empty if the
// resource is not what the build writes.
std::vector<QImage> loadAll(const QString& name)
{
    registerPictures();
    const QByteArray data =
        QResource(QStringLiteral(":/pictures/") + name + QStringLiteral(".pixels")).uncompressedData();
    std::vector<QImage> images;
    qsizetype at = 0;
    while (at < data.size()) {
        std::array<quint32, 3> header{};
        if (data.size() - at < qsizetype(sizeof header)) {
            return {};
        }
        std::memcpy(header.data(), data.constData() + at, sizeof header);
        at += qsizetype(sizeof header);
        const auto format = QImage::Format(header[2]);
        const qint64 width = header[0];
        const qint64 height = header[1];
        const qint64 lineBytes = width * 4;
        if ((format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) || width == 0 ||
            height == 0 || width > 0x7fff || height > 0x7fff || data.size() - at < lineBytes * height) {
            return {};
        }
        const auto* bits = reinterpret_cast<const uchar*>(data.constData() + at);
        at += qsizetype(lineBytes * height);
        // A picture stored as it is lies in the program wherever the resource
        // compiler put it, and pixels are read a word at a time.
        if (reinterpret_cast<quintptr>(bits) % alignof(quint32) != 0) {
            images.push_back(QImage(bits, int(width), int(height), qsizetype(lineBytes), format).copy());
        } else {
            images.emplace_back(bits, int(width), int(height), qsizetype(lineBytes), format, releasePixels,
                                new QByteArray(data));
        }
    }
    return images;
}

QImage load(const QString& name)
{
    std::vector<QImage> images = loadAll(name);
    return images.size() == 1 ? std::move(images.front()) : QImage();
}

QIcon loadIcon(const QString& name)
{
    QIcon icon;
    for (const QImage& size : loadAll(name)) {
        icon.addPixmap(QPixmap::fromImage(size));
    }
    return icon;
}

const QImage& numbered(std::optional<QImage>& cached, const QString& name, int number)
{
    if (!cached) {
        cached = load(QStringLiteral("%1_%2").arg(name).arg(number, 2, 10, QLatin1Char('0')));
    }
    return *cached;
}

}  // namespace

const QImage& boardPicture()
{
    static const QImage image = load(QStringLiteral("board"));
    return image;
}

const QImage& bannerPicture()
{
    static const QImage image = load(QStringLiteral("banner"));
    return image;
}

const QImage& welcomePicture()
{
    static const QImage image = load(QStringLiteral("welcome"));
    return image;
}

const QImage& coverPicture()
{
    static const QImage image = load(QStringLiteral("cover"));
    return image;
}

const QImage& stoneBack()
{
    static const QImage image = load(QStringLiteral("stone_back"));
    return image;
}

const QImage& runePhotograph(int slot)
{
    static std::array<std::optional<QImage>, kOutcomeSlotCount> photographs;
    static const QImage none;
    if (slot < 0 || slot >= kOutcomeSlotCount) {
        return none;
    }
    const int canonical = canonicalSlot(slot);
    return numbered(photographs[std::size_t(canonical)], QStringLiteral("photo"), canonical);
}

const QImage& creditsLeftPicture()
{
    static const QImage image = load(QStringLiteral("credits_left"));
    return image;
}

const QImage& creditsRightPicture()
{
    static const QImage image = load(QStringLiteral("credits_right"));
    return image;
}

const QImage& lionPicture()
{
    static const QImage image = load(QStringLiteral("lion"));
    return image;
}

const QImage& initiationStonePicture(int back)
{
    static std::array<std::optional<QImage>, 14> faces;
    static const QImage none;
    if (back < 0 || back >= 14) {
        return none;
    }
    return numbered(faces[std::size_t(back)], QStringLiteral("initiation_stone"), back);
}

const QImage& ringPicture()
{
    static const QImage image = load(QStringLiteral("ring"));
    return image;
}

QIcon mainIcon()
{
    static const QIcon icon = loadIcon(QStringLiteral("main_icon"));
    return icon;
}

QIcon welcomeIcon()
{
    static const QIcon icon = loadIcon(QStringLiteral("welcome_icon"));
    return icon;
}

QIcon findIcon()
{
    static const QIcon icon = loadIcon(QStringLiteral("find_icon"));
    return icon;
}

QIcon lionIcon()
{
    static const QIcon icon = loadIcon(QStringLiteral("lion_icon"));
    return icon;
}

void prepareWelcomePictures()
{
    welcomePicture();
}

}  // namespace varendil::content
