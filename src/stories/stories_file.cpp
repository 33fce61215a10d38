#include "stories/stories_file.h"

#include <QStringDecoder>
#include <vector>

#include "platform/windows1252.h"

namespace varendil {

namespace {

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
                stories.append(platform::fromWindows1252(l));
            }
            break;
        }
    }
    return stories;
}

}  // namespace varendil
