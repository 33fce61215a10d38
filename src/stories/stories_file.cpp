#include "stories/stories_file.h"

#include <QStringDecoder>
#include <array>

namespace varendil {

namespace {

// Windows-1252 where it differs from Latin-1; its five unassigned bytes have no character.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
};

QString fromWindows1252(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        *out++ = b >= 0x80 && b < 0xA0 ? QChar(kCp1252High[std::size_t(b - 0x80)]) : QChar(b);
    }
    return text;
}

QString decode(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        return fromWindows1252(bytes);
    }
    // A byte order mark written by some editors is no part of the first story.
    if (text.startsWith(QChar(0xFEFF))) {
        text.remove(0, 1);
    }
    return text;
}

}  // namespace

QStringList parseStoriesFile(const QByteArray& bytes)
{
    const QString text = decode(bytes);
    QStringList stories;
    const qsizetype size = text.size();
    const QChar* data = text.constData();
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t ch = data[i].unicode();
        if (ch != u'\r' && ch != u'\n') {
            continue;
        }
        stories.append(text.mid(start, i - start));
        if (ch == u'\r' && i + 1 < size && data[i + 1].unicode() == u'\n') {
            ++i;
        }
        start = i + 1;
    }
    if (start < size) {
        stories.append(text.mid(start));
    }
    return stories;
}

}  // namespace varendil
