#include "editor/diary_document.h"

#include "platform/controls.h"
#include "platform/windows1252.h"

namespace varendil {

namespace {

const QByteArray kByteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");
const QByteArray kLineEnd = QByteArrayLiteral("\r\n");

// The reader takes a mark at the very start for the file's own; a text that
// begins with that character gets one more, so it opens as it was saved.
bool needsByteOrderMark(QStringView text)
{
    return text.startsWith(QChar(0xFEFF));
}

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
    if (needsByteOrderMark(text)) {
        bytes = kByteOrderMark;
    }
    bytes += text.toUtf8();
    bytes += kLineEnd;
    return bytes;
}

bool writeDiaryDocument(const platform::TextBox& box, QIODevice& out)
{
    // Each piece is encoded alone: none splits a surrogate pair, so together
    // they are the bytes of the whole text.
    bool first = true;
    const auto put = [&out](const QByteArray& bytes) { return out.write(bytes) == bytes.size(); };
    const bool written = box.forEachTextPiece([&](QStringView piece) {
        if (first && needsByteOrderMark(piece) && !put(kByteOrderMark)) {
            return false;
        }
        first = false;
        return put(piece.toUtf8());
    });
    return written && put(kLineEnd);
}

}  // namespace varendil
