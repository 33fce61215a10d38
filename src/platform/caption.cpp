#include "platform/caption.h"

#include "platform/composed_letters.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace varendil::platform {

namespace {

// The designer padded phrases with runs of blanks, measured in the designed
// face, to push the next phrase onto a line of its own. Our faces' blanks have
// other widths, so such a run may fit, leaving a wide gap in a line and a
// phrase cut in two; a run this long ends its line instead, wherever it falls.
constexpr qsizetype kLineEndingBlanks = 3;

void wrapParagraph(const QString& paragraph, const QFont& font, int width, QStringList& lines)
{
    // A paragraph that fits whole is one line, and so is every start of it:
    // one measure says what measuring word by word would.
    if (textAdvance(font, paragraph) <= width) {
        lines << paragraph;
        return;
    }
    QString line;
    qsizetype i = 0;
    const qsizetype n = paragraph.size();
    while (i < n) {
        const bool blank = paragraph[i] == QLatin1Char(' ');
        qsizetype j = i;
        while (j < n && (paragraph[j] == QLatin1Char(' ')) == blank) {
            ++j;
        }
        const QString token = paragraph.mid(i, j - i);
        if (blank && token.size() >= kLineEndingBlanks && !line.isEmpty() && j < n) {
            lines << line;
            line.clear();
            i = j;
            continue;
        }
        // The whole candidate line is measured: summing words apart loses the
        // kerning and rounding, and the last letters would spill past the edge.
        const bool fits = line.isEmpty() || textAdvance(font, line + token) <= width;
        if (!fits) {
            lines << line;
            line.clear();
        }
        if (!blank || fits) {
            line += token;
        }
        i = j;
    }
    lines << line;
}

}  // namespace

QStringList breakCaption(const QString& text, const QFont& font, int width)
{
    QStringList lines;
    QString caption = text;
    caption.remove(QLatin1Char('\r'));
    for (const QString& paragraph : caption.split(QLatin1Char('\n'))) {
        wrapParagraph(paragraph, font, width, lines);
    }
    return lines;
}

int shownLineCount(int height, int ascent, int pitch, int lineCount)
{
    if (height < ascent) {
        return 0;
    }
    return std::min((height - ascent) / std::max(1, pitch) + 1, lineCount);
}

int lineLeft(LineAlignment alignment, int width, int advance)
{
    switch (alignment) {
        case LineAlignment::Left:
            return 0;
        case LineAlignment::Center:
            return (width - advance) / 2;
        case LineAlignment::Right:
            break;
    }
    return width - advance;
}

QSize captionExtent(const QStringList& lines, const QFont& font, int pitch)
{
    int widest = 0;
    for (const QString& line : lines) {
        widest = std::max(widest, textAdvance(font, line));
    }
    return {widest, pitch * int(lines.size())};
}

void drawCaption(QPainter& painter, const CaptionLook& look, const QFont& font, const QStringList& lines,
                 int ascent, int pitch)
{
    painter.setFont(font);
    painter.setPen(look.pen);
    const int shown = shownLineCount(look.size.height(), ascent, pitch, int(lines.size()));
    for (int i = 0; i < shown; ++i) {
        const int left = lineLeft(look.alignment, look.size.width(), textAdvance(font, lines[i]));
        drawComposedText(painter, QPointF(left, i * pitch + ascent), lines[i]);
    }
}

}  // namespace varendil::platform
