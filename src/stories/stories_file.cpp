#include "stories/stories_file.h"

#include <QStringDecoder>
#include <array>
#include <vector>

namespace varendil {

namespace {

// Windows-1252 where it differs from Latin-1; its five unassigned bytes have no character.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
};

QString fromWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        *out++ = b >= 0x80 && b < 0xA0 ? QChar(kCp1252High[std::size_t(b - 0x80)]) : QChar(b);
    }
    return text;
}

// The lines of the file as byte ranges, without their ends.
std::vector<QByteArrayView> splitLines(QByteArrayView bytes)
{
    std::vector<QByteArrayView> lines;
    const char* data = bytes.data();
    const qsizetype size = bytes.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char ch = data[i];
        if (ch != '\r' && ch != '\n') {
            continue;
        }
        lines.emplace_back(data + start, i - start);
        if (ch == '\r' && i + 1 < size && data[i + 1] == '\n') {
            ++i;
        }
        start = i + 1;
    }
    if (start < size) {
        lines.emplace_back(data + start, size - start);
    }
    return lines;
}

}  // namespace

QStringList parseStoriesFile(const QByteArray& bytes)
{
    QByteArrayView view(bytes);
    // A byte order mark written by some editors is no part of the first story.
    if (view.startsWith("\xEF\xBB\xBF")) {
        view = view.sliced(3);
    }
    // CR and LF are the same bytes in UTF-8 and Windows-1252, so the lines can
    // be cut before the encoding is known.
    const std::vector<QByteArrayView> lines = splitLines(view);
    QStringList stories;
    stories.reserve(qsizetype(lines.size()));
    // Each line is decoded on its own; a mark at the start of one is its text,
    // as the file's own mark has gone already.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    for (const QByteArrayView line : lines) {
        stories.append(utf8.decode(line));
        if (utf8.hasError()) {
            stories.clear();
            for (const QByteArrayView l : lines) {
                stories.append(fromWindows1252(l));
            }
            break;
        }
    }
    return stories;
}

}  // namespace varendil
