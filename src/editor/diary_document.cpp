#include "editor/diary_document.h"

#include "platform/windows1252.h"

namespace varendil {

namespace {

const QByteArray kByteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");

}  // namespace

QString decodeDiaryDocument(const QByteArray& bytes)
{
    QByteArrayView view(bytes);
    if (view.startsWith(kByteOrderMark)) {
        view = view.sliced(kByteOrderMark.size());
    }
    QString text = platform::decodeLines(view, platform::UnassignedBytes::OwnCodePoint);
    // A line ends at CR LF or a lone CR; an LF before the end stays inside its line.
    if (!view.isEmpty() && !view.endsWith('\r') && !view.endsWith("\r\n")) {
        text.append(QChar::ParagraphSeparator);
    }
    return text;
}

QByteArray encodeDiaryDocument(const QString& text)
{
    QByteArray bytes;
    // The reader takes a mark at the very start for the file's own; a text that
    // begins with that character gets one more, so it opens as it was saved.
    if (text.startsWith(QChar(0xFEFF))) {
        bytes = kByteOrderMark;
    }
    bytes += text.toUtf8();
    bytes.append("\r\n", 2);
    return bytes;
}

}  // namespace varendil
