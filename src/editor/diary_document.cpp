#include "editor/diary_document.h"

#include <QStringDecoder>

#include "platform/controls.h"
#include "platform/windows1252.h"

namespace varendil {

namespace {

const QByteArray kByteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");
const QByteArray kLittleEndianMark = QByteArrayLiteral("\xFF\xFE");
const QByteArray kBigEndianMark = QByteArrayLiteral("\xFE\xFF");

// A file another editor saved in UTF-16 says so by its mark; read byte by
// byte it would show a blank between every two letters.
QString decodeUtf16(QByteArrayView bytes, QStringDecoder::Encoding encoding)
{
    // The mark is already taken off; a second one is a character of the text.
    QStringDecoder utf16(encoding, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QByteArrayView units = bytes.sliced(kLittleEndianMark.size());
    const qsizetype wholeUnits = units.size() - units.size() % 2;
    QString decoded = utf16.decode(units.first(wholeUnits));
    // An odd last byte is half a character: it shows as a broken one rather
    // than vanish, so a file that holds something never opens empty.
    if (wholeUnits != units.size()) {
        decoded.append(QChar::ReplacementCharacter);
    }
    QString text;
    text.reserve(decoded.size() + 1);
    for (qsizetype i = 0; i < decoded.size(); ++i) {
        const QChar ch = decoded[i];
        if (ch == u'\r' || ch == u'\n') {
            if (ch == u'\r' && i + 1 < decoded.size() && decoded[i + 1] == u'\n') {
                ++i;
            }
            text.append(QChar::ParagraphSeparator);
        } else if (ch.isSurrogate() &&
                   !(ch.isHighSurrogate() && i + 1 < decoded.size() && decoded[i + 1].isLowSurrogate())) {
            // Half a pair is no character.
            text.append(QChar::ReplacementCharacter);
        } else {
            text.append(ch);
            if (ch.isHighSurrogate()) {
                text.append(decoded[++i]);
            }
        }
    }
    // As in the other encodings, a last line without its end gets one.
    if (!decoded.isEmpty() && !decoded.endsWith(u'\r') && !decoded.endsWith(u"\r\n")) {
        text.append(QChar::ParagraphSeparator);
    }
    return text;
}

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
    if (view.startsWith(kLittleEndianMark)) {
        return decodeUtf16(view, QStringDecoder::Utf16LE);
    }
    if (view.startsWith(kBigEndianMark)) {
        return decodeUtf16(view, QStringDecoder::Utf16BE);
    }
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
