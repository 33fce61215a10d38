#include "editor/diary_document.h"

#include <QStringDecoder>

#include "platform/windows1252.h"

namespace varendil {

QString decodeDocumentText(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) {
        return text;
    }
    return platform::fromWindows1252(bytes, platform::UnassignedBytes::OwnCodePoint);
}

QString decodeDiaryDocument(const QByteArray& bytes)
{
    const QString raw = decodeDocumentText(bytes);
    QString text;
    text.reserve(raw.size() + raw.size() / 32 + 2);
    const QChar* p = raw.constData();
    const QChar* end = p + raw.size();
    const QChar* lineStart = p;
    while (p != end) {
        if (*p == u'\r') {
            text.append(lineStart, p - lineStart);
            text.append(u"\r\n");
            ++p;
            if (p != end && *p == u'\n') {
                ++p;
            }
            lineStart = p;
        } else {
            ++p;
        }
    }
    if (lineStart != end) {
        text.append(lineStart, end - lineStart);
        text.append(u"\r\n");
    }
    return text;
}

QByteArray encodeDiaryDocument(const QString& text)
{
    QByteArray bytes;
    // The reader takes a mark at the very start for the file's own; a text that
    // begins with that character gets one more, so it opens as it was saved.
    if (text.startsWith(QChar(0xFEFF))) {
        bytes = "\xEF\xBB\xBF";
    }
    bytes += text.toUtf8();
    bytes.append("\r\n", 2);
    return bytes;
}

}  // namespace varendil
