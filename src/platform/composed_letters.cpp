#include "platform/composed_letters.h"

#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/fonts.h"

namespace varendil::platform {

namespace {

// An accented letter the face lacks, drawn as its base letter and an accent.
struct Composed {
    QChar base;
    QChar accent;  // the accent's spacing form
    bool below;    // a cedilla hangs under its letter
};

// The spacing form of each combining accent that Portuguese and Spanish use.
std::optional<QChar> spacingAccent(QChar mark)
{
    switch (mark.unicode()) {
        case 0x0300:
            return QChar(u'`');
        case 0x0301:
            return QChar(u'\u00B4');
        case 0x0302:
            return QChar(u'\u02C6');
        case 0x0303:
            return QChar(u'\u02DC');
        case 0x0308:
            return QChar(u'\u00A8');
        case 0x0327:
            return QChar(u'\u00B8');
        default:
            return std::nullopt;
    }
}

// What a face can draw, asked of its file once per face and letter: letters
// are checked on every measure.
bool faceHas(const QFont& font, QChar letter)
{
    static QHash<QString, QRawFont> faces;
    static QHash<QPair<QString, char16_t>, bool> known;
    const QString key = font.key();
    if (const auto found = known.constFind({key, letter.unicode()}); found != known.cend()) {
        return *found;
    }
    auto face = faces.find(key);
    if (face == faces.end()) {
        face = faces.insert(key, QRawFont::fromFont(font));
    }
    const bool has = face->supportsCharacter(letter);
    known.insert({key, letter.unicode()}, has);
    return has;
}

std::optional<Composed> composed(const QFont& font, QChar letter)
{
    if (letter.unicode() < 0x80 || !lacksAccentedLetters(font) || faceHas(font, letter)) {
        return std::nullopt;
    }
    const QString parts = letter.decomposition();
    if (letter.decompositionTag() != QChar::Canonical || parts.size() != 2 || !faceHas(font, parts[0])) {
        return std::nullopt;
    }
    const std::optional<QChar> accent = spacingAccent(parts[1]);
    if (!accent) {
        return std::nullopt;
    }
    return Composed{parts[0], *accent, parts[1].unicode() == 0x0327};
}

// The text with each letter to compose replaced by its base letter, which
// takes the place and the width the composed letter has.
QString baseLetters(const QFont& font, const QString& text, bool* anyComposed = nullptr)
{
    // Most text has no letter to compose, and is measured as it is, uncopied.
    QString bases;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (const std::optional<Composed> c = composed(font, text[i])) {
            if (bases.isNull()) {
                bases = text;
            }
            bases[i] = c->base;
        }
    }
    if (anyComposed) {
        *anyComposed = !bases.isNull();
    }
    return bases.isNull() ? text : bases;
}

// Where a letter's ink lies, from the start of its baseline, as painted.
struct Ink {
    QRect box;
    // The part of an i or a j above its stem: the dot an accent replaces.
    QRect dot;
};

Ink inkOf(const QFont& font, QChar letter)
{
    static QHash<QPair<QString, char16_t>, Ink> measured;
    const QPair<QString, char16_t> key{font.key(), letter.unicode()};
    if (const auto found = measured.constFind(key); found != measured.cend()) {
        return *found;
    }
    const int em = std::max(1, QFontMetrics(font).height());
    const QPoint origin(em, 2 * em);
    QImage image(3 * em, 3 * em, QImage::Format_Alpha8);
    image.fill(0);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(origin, QString(letter));
    painter.end();
    std::vector<bool> inkedRows(std::size_t(image.height()), false);
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            if (row[x] > 0) {
                inkedRows[std::size_t(y)] = true;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    Ink ink;
    if (right >= 0) {
        ink.box = QRect(QPoint(left, top), QPoint(right, bottom)).translated(-origin);
        if (letter == u'i' || letter == u'j') {
            // The dot ends at the first clear row above the stem.
            int gap = top;
            while (gap <= bottom && inkedRows[std::size_t(gap)]) {
                ++gap;
            }
            if (gap < bottom) {
                ink.dot = QRect(QPoint(left - 1, top - 1), QPoint(right + 1, gap)).translated(-origin);
            }
        }
    }
    measured.insert(key, ink);
    return ink;
}

// An accent as a shape, from a serif of the letter's weight and slant, whose
// accents are plain wedges; drawn with an outline as well, its stroke is as
// heavy as the blackletter's own strokes.
QPainterPath accentShape(const QFont& font, QChar accent)
{
    QFont serif = toQFont(FontSpec{QStringLiteral("Times New Roman"), 8.25, font.bold(), font.italic()});
    serif.setPixelSize(font.pixelSize());
    QPainterPath shape;
    shape.addText(QPointF(0, 0), serif, QString(accent));
    return shape;
}

qreal accentOutline(const QFont& font)
{
    return std::max(1.0, font.pixelSize() / 16.0);
}

// A composed letter's accent, placed from the start of the letter's baseline:
// centred on the letter's ink, over its top or under its foot.
QPainterPath placedAccent(const QFont& font, const Composed& letter)
{
    const int gap = std::max(1, QFontMetrics(font).height() / 16);
    const Ink base = inkOf(font, letter.base);
    QRect body = base.box;
    if (!base.dot.isNull()) {
        body.setTop(base.dot.bottom() + 1);
    }
    const QPainterPath mark = accentShape(font, letter.accent);
    const QRectF markBox = mark.boundingRect();
    const qreal outline = accentOutline(font) / 2;
    const qreal x = body.center().x() + 0.5 - markBox.center().x();
    const qreal y = letter.below ? body.bottom() + 1 - gap - markBox.top() + outline
                                 : body.top() - gap - outline - markBox.bottom();
    return mark.translated(x, y);
}

}  // namespace

int textAdvance(const QFont& font, const QString& text)
{
    return QFontMetrics(font).horizontalAdvance(baseLetters(font, text));
}

std::optional<int> composedHeight(const QFont& font, QChar letter)
{
    const std::optional<Composed> c = composed(font, letter);
    if (!c) {
        return std::nullopt;
    }
    const QRectF accent = placedAccent(font, *c).boundingRect();
    const qreal outline = accentOutline(font) / 2;
    return std::max(-inkOf(font, c->base).box.top(), int(std::ceil(outline - accent.top())));
}

void drawComposedText(QPainter& painter, QPointF baseline, const QString& text)
{
    const QFont font = painter.font();
    bool anyComposed = false;
    const QString bases = baseLetters(font, text, &anyComposed);
    if (!anyComposed) {
        painter.drawText(baseline, text);
        return;
    }
    const QFontMetrics metrics(font);
    QRegion dots;
    std::vector<QPainterPath> accents;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (const std::optional<Composed> c = composed(font, text[i])) {
            const QPointF letterAt = baseline + QPointF(metrics.horizontalAdvance(bases.left(i)), 0);
            if (const QRect dot = inkOf(font, c->base).dot; !dot.isNull()) {
                dots += dot.translated(letterAt.toPoint());
            }
            accents.push_back(placedAccent(font, *c).translated(letterAt));
        }
    }
    painter.save();
    if (!dots.isEmpty()) {
        const QRegion everything(painter.window().adjusted(-1000, -1000, 1000, 1000));
        painter.setClipRegion(everything - dots, Qt::IntersectClip);
    }
    painter.drawText(baseline, bases);
    painter.restore();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = painter.pen().color();
    painter.setPen(QPen(ink, accentOutline(font), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(ink);
    for (const QPainterPath& accent : accents) {
        painter.drawPath(accent);
    }
    painter.restore();
}

}  // namespace varendil::platform
