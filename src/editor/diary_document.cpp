#include "editor/diary_document.h"

#include <QStringDecoder>
#include <array>

namespace varendil {

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; its five unassigned
// bytes keep their own code points, as the system's conversion does.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString fromWindows1252(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        *out++ = (b >= 0x80 && b < 0xA0) ? QChar(kCp1252High[b - 0x80]) : QChar(b);
    }
    return text;
}

}  // namespace

QString decodeDocumentText(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) {
        return text;
    }
    return fromWindows1252(bytes);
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
