#include "platform/caption.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace varendil::platform {

namespace {

void wrapParagraph(const QString& paragraph, const QFontMetrics& metrics, int width, QStringList& lines)
{
    // A paragraph that fits whole is one line, and so is every start of it:
    // one measure says what measuring word by word would.
    if (metrics.horizontalAdvance(paragraph) <= width) {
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
        // The whole candidate line is measured: summing words apart loses the
        // kerning and rounding, and the last letters would spill past the edge.
        const bool fits = line.isEmpty() || metrics.horizontalAdvance(line + token) <= width;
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
    const QFontMetrics metrics(font);
    QString caption = text;
    caption.remove(QLatin1Char('\r'));
    for (const QString& paragraph : caption.split(QLatin1Char('\n'))) {
        wrapParagraph(paragraph, metrics, width, lines);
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
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& line : lines) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return {widest, pitch * int(lines.size())};
}

void drawCaption(QPainter& painter, const CaptionLook& look, const QFont& font, const QStringList& lines,
                 int ascent, int pitch)
{
    painter.setFont(font);
    painter.setPen(look.pen);
    const QFontMetrics metrics(font);
    const int shown = shownLineCount(look.size.height(), ascent, pitch, int(lines.size()));
    for (int i = 0; i < shown; ++i) {
        const int left = lineLeft(look.alignment, look.size.width(), metrics.horizontalAdvance(lines[i]));
        painter.drawText(left, i * pitch + ascent, lines[i]);
    }
}

}  // namespace varendil::platform
