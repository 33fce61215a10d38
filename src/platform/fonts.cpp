#include "platform/fonts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QMutex>
#include <QRawFont>
#include <QThreadPool>
#include <QWaitCondition>

#include "platform/caption.h"
#include "platform/composed_letters.h"

namespace varendil::platform {

namespace {

struct LookAlike {
    const char* windowsName;
    const char* family;
    // Empty for the family's regular face.
    const char* style;
    // The face's letters rise above the ascent it declares.
    bool tallLetters;
    // The face has almost no accented letters: they are composed.
    bool lacksAccents;
};

// The script faces carry the links the user looks for first and the diary's
// own text, so their look-alike has small letters half an em high and firm
// strokes, as the body text has; a lighter script with short small letters
// turned them into faint scribbles at the designed sizes.
// The Jessen blackletter comes in two cuts; Cicero 12 is the one whose
// capitals read right at title sizes and whose lines keep to the designed widths.
constexpr std::array<LookAlike, 7> kLookAlikes = {{
    {"MS Sans Serif", "Liberation Sans", "", false, false},
    {"Arial", "Liberation Sans", "", false, false},
    {"Times New Roman", "Liberation Serif", "", false, false},
    {"Segoe Script", "Lobster Two", "", false, false},
    {"Segoe Print", "Lobster Two", "", false, false},
    {"Old English Text MT", "Jessen", "Cicero 12", true, true},
    {"Comic Sans MS", "Comic Neue", "", false, false},
}};

const LookAlike* lookAlike(const QString& windowsName)
{
    for (const LookAlike& row : kLookAlikes) {
        if (windowsName.compare(QLatin1String(row.windowsName), Qt::CaseInsensitive) == 0) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace

bool lacksAccentedLetters(const QFont& font)
{
    const QString family = font.family();
    return std::any_of(kLookAlikes.begin(), kLookAlikes.end(), [&family](const LookAlike& row) {
        return row.lacksAccents && family == QLatin1String(row.family);
    });
}

QString substituteFamily(const QString& windowsName)
{
    const LookAlike* row = lookAlike(windowsName);
    return row ? QString::fromLatin1(row->family) : windowsName;
}

namespace {

struct DesignedPitch {
    const char* face;
    double size;
    int pixels;
};

// Only sizes with a panel to measure against are listed; the others keep the
// look-alike's own line height.
constexpr std::array<DesignedPitch, 2> kDesignedPitches = {{
    // The short reading's panel: four lines in 80 pixels.
    {"MS Sans Serif", 12, 20},
    // The welcome subtitle: three lines above the software line.
    {"Segoe Script", 15.75, 23},
}};

}  // namespace

int linePitch(const FontSpec& style)
{
    for (const DesignedPitch& designed : kDesignedPitches) {
        if (style.name.compare(QLatin1String(designed.face), Qt::CaseInsensitive) == 0 &&
            std::abs(style.size - designed.size) < 0.01) {
            return designed.pixels;
        }
    }
    return QFontMetrics(toQFont(style)).height();
}

namespace {

QMutex readingLock;
QWaitCondition listRead;
bool readingFontList = false;

}  // namespace

void readFontListAhead(std::function<void()> read)
{
    if (!read) {
        read = [] { QFontDatabase::families(); };
    }
    {
        const QMutexLocker lock(&readingLock);
        readingFontList = true;
    }
    QThreadPool::globalInstance()->start([read = std::move(read)] {
        read();
        const QMutexLocker lock(&readingLock);
        readingFontList = false;
        listRead.wakeAll();
    });
}

bool fontListBeingRead()
{
    const QMutexLocker lock(&readingLock);
    return readingFontList;
}

void waitForFontList()
{
    const QMutexLocker lock(&readingLock);
    while (readingFontList) {
        listRead.wait(&readingLock);
    }
}

int lineAscent(const FontSpec& style, const QString& text)
{
    const LookAlike* row = lookAlike(style.name);
    if (!row || !row->tallLetters) {
        return QFontMetrics(toQFont(style)).ascent();
    }
    // A letter the face lacks is drawn from another face, which may rise higher
    // still. Finding that face is slow, so it is measured only for a text that
    // needs it.
    const QFont font = toQFont(style);
    const QRawFont own = QRawFont::fromFont(font);
    QString tall;
    for (const QChar letter : QStringView(u"VRdlbhk\u00C1\u00CD\u00ED")) {
        if (own.supportsCharacter(letter)) {
            tall += letter;
        }
    }
    int composedTop = 0;
    for (const QChar letter : text) {
        if (!letter.isSpace() && !own.supportsCharacter(letter) && !tall.contains(letter)) {
            if (const std::optional<int> height = composedHeight(font, letter)) {
                composedTop = std::max(composedTop, *height);
            } else {
                tall += letter;
            }
        }
    }
    // Labels ask for it on every paint, and measuring shapes the letters anew.
    static QHash<QString, int> measured;
    const QString key =
        font.key() + QLatin1Char('|') + tall + QLatin1Char('|') + QString::number(composedTop);
    if (const auto known = measured.constFind(key); known != measured.cend()) {
        return *known;
    }
    const QFontMetrics metrics(font);
    const int ascent = std::max({metrics.ascent(), -metrics.tightBoundingRect(tall).top(), composedTop});
    measured.insert(key, ascent);
    return ascent;
}

QFont toQFont(const FontSpec& style)
{
    QFont font(substituteFamily(style.name));
    if (const LookAlike* row = lookAlike(style.name); row && *row->style) {
        font.setStyleName(QString::fromLatin1(row->style));
    }
    // The windows are laid out in pixels of a 96-dpi screen, so the type is
    // sized in those pixels too: a screen reporting another dpi must not make
    // captions wrap differently from their layout.
    const double points = style.size > 0 ? style.size : 8.25;
    font.setPixelSize(std::max(1, int(std::lround(points * 96.0 / 72.0))));
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    font.setStrikeOut(style.strikethru);
    return font;
}

}  // namespace varendil::platform
