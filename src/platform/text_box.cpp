#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>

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

}  // namespace

TextBox::TextBox(QWidget* parent) : Control<QPlainTextEdit>(parent)
{
    viewport()->setMouseTracking(true);
    connect(document(), &QTextDocument::contentsChange, this, [this] { documentText_ = QString(); });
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

QString TextBox::Text() const
{
    // From the raw text in one pass: the document's plain text would also turn
    // non-breaking blanks into plain ones.
    // The kept text when there is one; a copy taken here is not kept.
    const QString raw = documentText_.isNull() ? document()->toRawText() : documentText_;
    const auto lineEnds = std::count_if(raw.cbegin(), raw.cend(), [this](QChar ch) { return isLineEnd(ch); });
    QString text(raw.size() + lineEnds, Qt::Uninitialized);
    QChar* out = text.data();
    for (const QChar ch : raw) {
        if (isLineEnd(ch)) {
            *out++ = u'\r';
            *out++ = u'\n';
        } else {
            *out++ = ch;
        }
    }
    text.truncate(out - text.constData());
    return text;
}

QString TextBox::fill(QString text)
{
    // A text that holds line separators of its own keeps them as they are, and
    // then a paragraph a line.
    lineSeparatorsEndLines_ = !singleLine_ && !text.contains(QChar::LineSeparator);
    const QString shown = lineSeparatorsEndLines_ ? joinedIntoParagraphs(std::move(text)) : std::move(text);
    settingText_ = true;
    setPlainText(shown);
    if (lineSeparatorsEndLines_) {
        countLinesOfParagraphs(shown);
    }
    settingText_ = false;
    return shown;
}

void TextBox::countLinesOfParagraphs(const QString& text)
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
        const auto from = text.cbegin() + std::min<qsizetype>(block.position(), text.size());
        const auto to =
            text.cbegin() + std::min<qsizetype>(block.position() + block.length() - 1, text.size());
        block.setLineCount(int(std::count(from, to, QChar::LineSeparator)) + 1);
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
// their line lost its descenders. A box too low for the margin narrows it.
void TextBox::fitLineToHeight()
{
    const int line = QFontMetrics(QPlainTextEdit::font()).height();
    const int room = viewport()->height() - line - kClearRowsBelow;
    const int margin = std::clamp(room, 0, kDefaultTextMargin);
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
        countLinesOfParagraphs(documentText());
    }
}

void TextBox::changeEvent(QEvent* event)
{
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        fitLineToHeight();
    }
    if (event->type() == QEvent::FontChange && lineSeparatorsEndLines_) {
        countLinesOfParagraphs(documentText());
    }
}

void TextBox::setText(const QString& text)
{
    fill(text);
}

void TextBox::setDocumentText(QString text)
{
    const QString shown = fill(std::move(text));
    // Kept only when the document holds it one character for one.
    if (shown.size() == document()->characterCount() - 1) {
        documentText_ = shown;
    }
}

QString TextBox::documentText() const
{
    if (documentText_.isNull()) {
        documentText_ = document()->toRawText();
    }
    return documentText_;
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
        const QString text = documentText();
        const auto at =
            std::min<qsizetype>(cursorForPosition(event->position().toPoint()).position(), text.size());
        const auto first = std::find_if(std::make_reverse_iterator(text.cbegin() + at), text.crend(),
                                        [this](QChar ch) { return isLineEnd(ch); });
        const auto last =
            std::find_if(text.cbegin() + at, text.cend(), [this](QChar ch) { return isLineEnd(ch); });
        QTextCursor cursor = textCursor();
        cursor.setPosition(int(text.crend() - first));
        cursor.setPosition(int(last - text.cbegin()) + (last == text.cend() ? 0 : 1),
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

// A document position counts each line end once; Text() counts it twice (CR LF).
// With a paragraph a line, every paragraph before the position's own adds one,
// found by paragraph, not by scanning.
int TextBox::toCrLfOffset(int position) const
{
    const QTextDocument* doc = document();
    const int clamped = std::clamp(position, 0, std::max(0, doc->characterCount() - 1));
    if (!lineSeparatorsEndLines_) {
        return clamped + doc->findBlock(clamped).blockNumber();
    }
    return clamped + lineEndsBetween(0, clamped);
}

int TextBox::lineEndsBetween(int from, int to) const
{
    if (!lineSeparatorsEndLines_) {
        const QTextDocument* doc = document();
        return doc->findBlock(to).blockNumber() - doc->findBlock(from).blockNumber();
    }
    const QString text = documentText();
    to = std::min<int>(to, int(text.size()));
    from = std::clamp(from, 0, to);
    return int(
        std::count_if(text.cbegin() + from, text.cbegin() + to, [this](QChar ch) { return isLineEnd(ch); }));
}

int TextBox::fromCrLfOffset(int offset) const
{
    const QTextDocument* doc = document();
    if (offset <= 0) {
        return 0;
    }
    if (lineSeparatorsEndLines_) {
        return forwardCrLf(0, offset);
    }
    // The last block whose CR LF start is at or before the offset.
    int low = 0;
    int high = doc->blockCount() - 1;
    while (low < high) {
        const int mid = (low + high + 1) / 2;
        if (doc->findBlockByNumber(mid).position() + mid <= offset) {
            low = mid;
        } else {
            high = mid - 1;
        }
    }
    const QTextBlock block = doc->findBlockByNumber(low);
    // An offset between CR and LF, or past the end, stands at the block's end.
    return std::min(offset - low, block.position() + block.length() - 1);
}

// The document position `count` characters of Text() after the position
// `from`; a count that ends between CR and LF stands before the line end.
int TextBox::forwardCrLf(int from, int count) const
{
    const QString text = documentText();
    int position = std::clamp(from, 0, int(text.size()));
    while (count > 0 && position < text.size()) {
        const int width = isLineEnd(text[position]) ? 2 : 1;
        if (width > count) {
            break;
        }
        count -= width;
        ++position;
    }
    return position;
}

int TextBox::SelStart() const
{
    return toCrLfOffset(textCursor().selectionStart());
}

void TextBox::setSelStart(int start)
{
    QTextCursor cursor = textCursor();
    cursor.setPosition(fromCrLfOffset(start));
    setTextCursor(cursor);
}

int TextBox::SelLength() const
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
    const int end = lineSeparatorsEndLines_ ? forwardCrLf(start, std::max(0, length))
                                            : fromCrLfOffset(toCrLfOffset(start) + std::max(0, length));
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

QString TextBox::SelText() const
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
