#include "platform/caption.h"

#include "platform/composed_letters.h"

#include <QFontMetrics>
#include <QHash>
#include <QMutex>
#include <QPainter>
#include <algorithm>
#include <deque>
#include <functional>
#include <memory>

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

namespace {

CaptionPrint print(CaptionLook look)
{
    // A font of its own: a QFont shared with the label would have its engine
    // looked up from two threads at once.
    const QFont font = toQFont(look.style);
    CaptionPrint print;
    print.lines = breakCaption(look.text, font, look.wrapWidth);
    const int pitch = linePitch(look.style);
    if (!look.size.isValid()) {
        look.size = captionExtent(print.lines, font, pitch);
    }
    print.size = look.size;
    print.picture = QImage(look.size * look.pixelRatio, QImage::Format_ARGB32_Premultiplied);
    if (print.picture.isNull() && !look.size.isEmpty()) {
        return {};
    }
    print.picture.setDevicePixelRatio(look.pixelRatio);
    print.picture.fill(Qt::transparent);
    {
        QPainter painter(&print.picture);
        drawCaption(painter, look, font, print.lines, lineAscent(look.style, look.text), pitch);
    }
    print.done = true;
    return print;
}

// Qt loads faces one at a time under its font database's lock, whatever the
// thread, and each thread loads its own. Captions of one face are printed one
// after the other on one thread, so that each face is loaded once; the faces
// are printed side by side, their letters drawn while another face loads.
struct PrintQueue {
    std::deque<std::function<void()>> jobs;
    bool draining = false;
};

QMutex printQueuesLock;

QHash<QString, PrintQueue>& printQueues()
{
    static QHash<QString, PrintQueue> queues;
    return queues;
}

void drainPrintQueue(const QString& face)
{
    for (;;) {
        std::function<void()> job;
        {
            const QMutexLocker lock(&printQueuesLock);
            PrintQueue& queue = printQueues()[face];
            if (queue.jobs.empty()) {
                queue.draining = false;
                return;
            }
            job = std::move(queue.jobs.front());
            queue.jobs.pop_front();
        }
        job();
    }
}

}  // namespace

std::shared_future<CaptionPrint> printCaptionOnceFontListRead(CaptionLook look)
{
    auto promise = std::make_shared<std::promise<CaptionPrint>>();
    std::shared_future<CaptionPrint> printed = promise->get_future().share();
    const QFont font = toQFont(look.style);
    const QString face = font.key();
    const QMutexLocker lock(&printQueuesLock);
    PrintQueue& queue = printQueues()[face];
    queue.jobs.push_back([promise, look = std::move(look)] {
        // A print that fails (no memory for its picture) leaves the label to
        // draw the caption itself.
        try {
            promise->set_value(print(look));
        } catch (...) {
            promise->set_value(CaptionPrint{});
        }
    });
    if (!queue.draining) {
        queue.draining = true;
        onPoolOnceFontListRead([face] { drainPrintQueue(face); });
    }
    return printed;
}

namespace {
bool printingAhead = false;
}  // namespace

void startPrintingCaptionsAhead()
{
    printingAhead = true;
}

bool printingCaptionsAhead()
{
    return printingAhead;
}

void stopPrintingCaptionsAhead()
{
    printingAhead = false;
}

}  // namespace varendil::platform
