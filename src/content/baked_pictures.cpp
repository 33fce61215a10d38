// The built-in pictures as the program shows them: painted once at build time
// and compiled in as their pixels, so a picture costs only its unpacking, and
// only when it is first shown. No image reader is involved, which would look
// through every image plugin of the system first.
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QResource>
#include <array>
#include <cstring>
#include <optional>

#include "content/outcomes.h"
#include "content/pictures.h"
#include "content/pictures/credits.h"
#include "content/pictures/find_icon.h"
#include "content/pictures/stories.h"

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

QImage load(const QString& name)
{
    registerPictures();
    const QByteArray data =
        QResource(QStringLiteral(":/pictures/") + name + QStringLiteral(".pixels")).uncompressedData();
    std::array<quint32, 3> header{};
    if (data.size() < qsizetype(sizeof header)) {
        return {};
    }
    std::memcpy(header.data(), data.constData(), sizeof header);
    const int width = int(header[0]);
    const int height = int(header[1]);
    const qsizetype lineBytes = qsizetype(width) * 4;
    if (data.size() != qsizetype(sizeof header) + lineBytes * height) {
        return {};
    }
    QImage image(width, height, QImage::Format(header[2]));
    for (int y = 0; y < height; ++y) {
        std::memcpy(image.scanLine(y), data.constData() + sizeof header + lineBytes * y,
                    std::size_t(lineBytes));
    }
    return image;
}

QIcon loadIcon(const QString& name)
{
    registerPictures();
    QIcon icon;
    const QDir folder(QStringLiteral(":/pictures"));
    for (const QString& file : folder.entryList({name + QStringLiteral("_*.pixels")}, QDir::Files)) {
        icon.addPixmap(QPixmap::fromImage(load(file.chopped(7))));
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
