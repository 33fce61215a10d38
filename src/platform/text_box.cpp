#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/controls.h"

namespace varendil::platform {

namespace {

// Qt's text document spends nearly all of a large open on its paragraphs, and
// more than linearly in their number. Lines set by the program are joined into
// paragraphs of this many with line separators, which look and edit the same:
// a 200 MB diary opens some ten times faster than with a paragraph a line.
constexpr int kLinesPerParagraph = 16;

// The text with each line end (CR LF, a lone CR, LF or a paragraph separator)
// as one character: a paragraph separator after every kLinesPerParagraph
// lines, a line separator after the others.
QString joinedIntoParagraphs(QString text)
{
    const auto firstLineEnd = std::find_if(text.cbegin(), text.cend(), [](QChar ch) {
        return ch == u'\r' || ch == u'\n' || ch == QChar::ParagraphSeparator;
    });
    if (firstLineEnd == text.cend()) {
        // A single line, such as a long story, is shown without a copy.
        return text;
    }
    const qsizetype skipped = firstLineEnd - text.cbegin();
    QChar* kept = text.data() + skipped;
    const QChar* in = kept;
    const QChar* const end = text.constData() + text.size();
    int line = 0;
    for (; in != end; ++in) {
        QChar ch = *in;
        if (ch == u'\r' || ch == u'\n' || ch == QChar::ParagraphSeparator) {
            if (ch == u'\r' && in + 1 != end && in[1] == u'\n') {
                ++in;
            }
            ch = ++line % kLinesPerParagraph == 0 ? QChar::ParagraphSeparator : QChar::LineSeparator;
        }
        *kept++ = ch;
    }
    text.truncate(kept - text.constData());
    return text;
}

// text() is handed on in pieces of about this many characters, each ending at a
// paragraph's end or between two characters, never inside a surrogate pair.
constexpr qsizetype kPieceSize = 1 << 16;

int countLineSeparators(QStringView text)
{
    return int(std::count(text.begin(), text.end(), QChar::LineSeparator));
}

}  // namespace

TextBox::TextBox(QWidget* parent) : Control<QPlainTextEdit>(parent)
{
    viewport()->setMouseTracking(true);
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int position, int, int added) { recountLineSeparators(position, position + added); });
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (onChange) {
            onChange();
        }
    });
}

QList<QRect> TextBox::viewLineRects() const
{
    QList<QRect> rects;
    const QPointF offset = contentOffset();
    const int bottom = viewport()->height();
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        const QRectF bounds = blockBoundingGeometry(block).translated(offset);
        if (bounds.top() > bottom) {
            break;
        }
        const QTextLayout* layout = block.layout();
        for (int i = 0; layout && i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            if (line.textLength() == 0 ||
                block.text().mid(line.textStart(), line.textLength()).trimmed().isEmpty()) {
                continue;
            }
            rects << line.naturalTextRect().translated(bounds.topLeft()).toAlignedRect();
        }
    }
    return rects;
}

void TextBox::insertFromMimeData(const QMimeData* source)
{
    if (source && source->hasText()) {
        QString text = source->text();
        if (singleLine_) {
            // As a one-line box of the old toolkit pasted: up to the first line end.
            const auto end = std::find_if(text.cbegin(), text.cend(), [](QChar ch) {
                return ch == u'\r' || ch == u'\n' || ch == QChar::LineSeparator ||
                       ch == QChar::ParagraphSeparator;
            });
            text.truncate(end - text.cbegin());
        }
        textCursor().insertText(text);
        ensureCursorVisible();
    }
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    if (singleLine_ && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        event->ignore();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

bool TextBox::isLineEnd(QChar ch) const
{
    return ch == QChar::ParagraphSeparator || (lineSeparatorsEndLines_ && ch == QChar::LineSeparator);
}

QString TextBox::text() const
{
    QString text;
    text.reserve(document()->characterCount() + document()->blockCount());
    forEachTextPiece([&text](QStringView piece) {
        text += piece;
        return true;
    });
    return text;
}

bool TextBox::forEachTextPiece(const std::function<bool(QStringView)>& take) const
{
    // From each paragraph's raw text: the document's plain text would also
    // turn non-breaking blanks into plain ones.
    QString piece;
    piece.reserve(2 * kPieceSize + 2);
    for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next()) {
        const QString paragraph = block.text();
        const bool ended = block.next().isValid();
        qsizetype from = 0;
        do {
            qsizetype to = std::min(paragraph.size(), from + kPieceSize);
            if (to < paragraph.size() && paragraph[to - 1].isHighSurrogate()) {
                --to;
            }
            const qsizetype at = piece.size();
            piece.resize(at + 2 * (to - from) + 2);
            QChar* out = piece.data() + at;
            // Runs between line separators are copied whole.
            for (qsizetype i = from; i < to;) {
                const qsizetype run =
                    lineSeparatorsEndLines_
                        ? QStringView(paragraph).sliced(i, to - i).indexOf(QChar::LineSeparator)
                        : -1;
                qsizetype end = run < 0 ? to : i + run;
                out = std::copy(paragraph.constData() + i, paragraph.constData() + end, out);
                if (end < to) {
                    *out++ = u'\r';
                    *out++ = u'\n';
                    ++end;
                }
                i = end;
            }
            if (to == paragraph.size() && ended) {
                *out++ = u'\r';
                *out++ = u'\n';
            }
            piece.truncate(out - piece.constData());
            if (piece.size() >= kPieceSize) {
                if (!take(piece)) {
                    return false;
                }
                piece.truncate(0);
            }
            from = to;
        } while (from < paragraph.size());
    }
    return piece.isEmpty() || take(piece);
}

void TextBox::fill(QString text)
{
    // A text that holds line separators of its own keeps them as they are, and
    // then a paragraph a line.
    lineSeparatorsEndLines_ = !singleLine_ && !text.contains(QChar::LineSeparator);
    const QString shown = lineSeparatorsEndLines_ ? joinedIntoParagraphs(std::move(text)) : std::move(text);
    settingText_ = true;
    setPlainText(shown);
    if (lineSeparatorsEndLines_) {
        // Counted from the text just set, which holds the paragraphs side by side.
        QTextDocument* doc = document();
        for (QTextBlock block = doc->firstBlock(); block.isValid(); block = block.next()) {
            const qsizetype from = std::min<qsizetype>(block.position(), shown.size());
            const qsizetype to = std::min<qsizetype>(block.position() + block.length() - 1, shown.size());
            block.setUserState(countLineSeparators(QStringView(shown).sliced(from, to - from)));
        }
        countLinesOfParagraphs();
    }
    settingText_ = false;
}

void TextBox::recountLineSeparators(int from, int to)
{
    if (settingText_ || !lineSeparatorsEndLines_) {
        return;
    }
    for (QTextBlock block = document()->findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        block.setUserState(countLineSeparators(block.text()));
    }
}

int TextBox::lineSeparatorsIn(const QTextBlock& block) const
{
    return lineSeparatorsEndLines_ ? std::max(block.userState(), 0) : 0;
}

void TextBox::countLinesOfParagraphs()
{
    // A paragraph not yet laid out counts as one line, which would make the
    // scroll bar's thumb too large and its positions uneven: each counts its
    // own lines instead, as a paragraph a line would, until it is laid out.
    QTextDocument* doc = document();
    for (QTextBlock block = doc->firstBlock(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        if (layout && layout->lineCount() > 0) {
            continue;
        }
        block.setLineCount(lineSeparatorsIn(block) + 1);
    }
    QAbstractTextDocumentLayout* layout = doc->documentLayout();
    emit layout->documentSizeChanged(layout->documentSize());
}

namespace {

// Qt's own margin round the text, kept wherever the box is high enough for it.
constexpr int kDefaultTextMargin = 4;
// Rows left clear under the descenders, so that a g or a y never touches the frame.
constexpr int kClearRowsBelow = 1;

}  // namespace

// The search fields are 19 pixels high: within Qt's margin round the text,
// their line lost its descenders. A box too low for the margin narrows it
// above and below; the sides keep their usual room, so that the text starts
// as far from the frame as in any other field.
void TextBox::fitLineToHeight()
{
    const int line = QFontMetrics(QPlainTextEdit::font()).height();
    const int room = viewport()->height() - line - kClearRowsBelow;
    const int margin = std::clamp(room, 0, kDefaultTextMargin);
    const int sides = kDefaultTextMargin - margin;
    if (viewportMargins() != QMargins(sides, 0, sides, 0)) {
        setViewportMargins(sides, 0, sides, 0);
    }
    if (document()->documentMargin() != margin) {
        document()->setDocumentMargin(margin);
    }
}

void TextBox::resizeEvent(QResizeEvent* event)
{
    // A new width lays the text out afresh, every paragraph one line again; a
    // new height leaves the layout, and the counts, as they are.
    QPlainTextEdit::resizeEvent(event);
    fitLineToHeight();
    if (lineSeparatorsEndLines_ && event->size().width() != event->oldSize().width()) {
        countLinesOfParagraphs();
    }
}

void TextBox::changeEvent(QEvent* event)
{
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        fitLineToHeight();
    }
    if (event->type() == QEvent::FontChange && lineSeparatorsEndLines_) {
        countLinesOfParagraphs();
    }
}

void TextBox::setText(const QString& text)
{
    fill(text);
}

void TextBox::setDocumentText(QString text)
{
    fill(std::move(text));
#ifdef __GLIBC__
    // The text the document was read from is gone, but glibc keeps what it
    // freed of a large open (some 1.5 times the text) for its own later use:
    // it goes back to the system now.
    malloc_trim(0);
#endif
}

QString TextBox::documentText() const
{
    return document()->toRawText();
}

void TextBox::mousePressEvent(QMouseEvent* event)
{
    Control<QPlainTextEdit>::mousePressEvent(event);
    QPlainTextEdit::mousePressEvent(event);
    // A third click selects its paragraph, which holds several lines here:
    // narrow it to the line clicked, as a paragraph a line would have it.
    const bool thirdClick =
        lastDoubleClick_.isValid() && lastDoubleClick_.elapsed() < QApplication::doubleClickInterval() &&
        (event->position() - lastDoubleClickAt_).manhattanLength() < QApplication::startDragDistance();
    if (thirdClick && lineSeparatorsEndLines_ && event->button() == Qt::LeftButton) {
        // Its line ends are the paragraph's ends or line separators within it.
        const int clicked = cursorForPosition(event->position().toPoint()).position();
        const QTextBlock block = document()->findBlock(clicked);
        const QString text = block.text();
        const auto at = std::clamp<qsizetype>(clicked - block.position(), 0, text.size());
        const auto first =
            std::find(std::make_reverse_iterator(text.cbegin() + at), text.crend(), QChar::LineSeparator);
        const auto last = std::find(text.cbegin() + at, text.cend(), QChar::LineSeparator);
        const bool lastOfAll = last == text.cend() && !block.next().isValid();
        QTextCursor cursor = textCursor();
        cursor.setPosition(block.position() + int(text.crend() - first));
        cursor.setPosition(block.position() + int(last - text.cbegin()) + (lastOfAll ? 0 : 1),
                           QTextCursor::KeepAnchor);
        setTextCursor(cursor);
    }
}

void TextBox::mouseReleaseEvent(QMouseEvent* event)
{
    Control<QPlainTextEdit>::mouseReleaseEvent(event);
    QPlainTextEdit::mouseReleaseEvent(event);
}

void TextBox::mouseMoveEvent(QMouseEvent* event)
{
    Control<QPlainTextEdit>::mouseMoveEvent(event);
    QPlainTextEdit::mouseMoveEvent(event);
}

void TextBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    QPlainTextEdit::mouseDoubleClickEvent(event);
    lastDoubleClick_.start();
    lastDoubleClickAt_ = event->position();
}

// A document position counts each line end once; text() counts it twice (CR
// LF). The line ends between two positions are found by paragraph, from the
// count each keeps of its line separators, and by character only within the
// paragraphs the two positions fall in: a selection is counted in time for its
// own length, whatever the document's size.
int TextBox::lineEndsBetween(int from, int to) const
{
    const QTextDocument* doc = document();
    to = std::clamp(to, 0, std::max(0, doc->characterCount() - 1));
    from = std::clamp(from, 0, to);
    QTextBlock block = doc->findBlock(from);
    int count = -lineSeparatorsBefore(block, from);
    while (block.isValid() && block.position() + block.length() <= to) {
        count += lineSeparatorsIn(block) + 1;
        block = block.next();
    }
    return count + lineSeparatorsBefore(block, to);
}

int TextBox::lineSeparatorsBefore(const QTextBlock& block, int position) const
{
    if (!lineSeparatorsEndLines_ || !block.isValid()) {
        return 0;
    }
    const QString text = block.text();
    return countLineSeparators(
        QStringView(text).first(std::clamp<qsizetype>(position - block.position(), 0, text.size())));
}

int TextBox::toCrLfOffset(int position) const
{
    const int clamped = std::clamp(position, 0, std::max(0, document()->characterCount() - 1));
    return clamped + lineEndsBetween(0, clamped);
}

// The paragraph that holds the offset is found by paragraph, as above; an
// offset between CR and LF, or past the end, stands before the line end.
int TextBox::fromCrLfOffset(int offset) const
{
    QTextBlock block = document()->firstBlock();
    int blockOffset = 0;
    // A paragraph and its end, which stands for CR LF.
    while (block.next().isValid()) {
        const int length = block.length() + lineSeparatorsIn(block) + 1;
        if (blockOffset + length > offset) {
            break;
        }
        blockOffset += length;
        block = block.next();
    }
    const QString text = block.text();
    int count = std::max(0, offset - blockOffset);
    qsizetype at = 0;
    while (count > 0 && at < text.size()) {
        const int width = isLineEnd(text[at]) ? 2 : 1;
        if (width > count) {
            break;
        }
        count -= width;
        ++at;
    }
    return block.position() + int(at);
}

int TextBox::selStart() const
{
    return toCrLfOffset(textCursor().selectionStart());
}

void TextBox::setSelStart(int start)
{
    QTextCursor cursor = textCursor();
    cursor.setPosition(fromCrLfOffset(start));
    setTextCursor(cursor);
}

int TextBox::selLength() const
{
    // Only the selection is counted, so a find in a long document stays quick.
    const QTextCursor cursor = textCursor();
    return cursor.selectionEnd() - cursor.selectionStart() +
           lineEndsBetween(cursor.selectionStart(), cursor.selectionEnd());
}

void TextBox::setSelLength(int length)
{
    QTextCursor cursor = textCursor();
    const int start = cursor.selectionStart();
    const int end = fromCrLfOffset(toCrLfOffset(start) + std::max(0, length));
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

QString TextBox::selText() const
{
    const QString selected = textCursor().selectedText();
    QString text;
    text.reserve(selected.size());
    for (const QChar ch : selected) {
        if (isLineEnd(ch)) {
            text += QStringLiteral("\r\n");
        } else {
            text += ch;
        }
    }
    return text;
}

void TextBox::setSelText(const QString& text)
{
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    textCursor().insertText(plain);
}

void TextBox::setFont(const FontSpec& font)
{
    font_ = font;
    QPlainTextEdit::setFont(toQFont(font));
}

void TextBox::setForeColor(OleColor color)
{
    foreColor_ = color;
    QPalette pal = palette();
    pal.setColor(QPalette::Text, toQColor(color));
    setPalette(pal);
}

void TextBox::setBackColor(OleColor color)
{
    backColor_ = color;
    QPalette pal = palette();
    pal.setColor(QPalette::Base, toQColor(color));
    setPalette(pal);
}

}  // namespace varendil::platform
