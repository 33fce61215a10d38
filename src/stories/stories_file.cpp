#include "stories/stories_file.h"

#include "platform/windows1252.h"

namespace varendil {

namespace {

// Where the line that starts at `from` ends, before its line end.
qsizetype lineEnd(const char* data, qsizetype from, qsizetype size)
{
    for (qsizetype i = from; i < size; ++i) {
        if (data[i] == '\r' || data[i] == '\n') {
            return i;
        }
    }
    return size;
}

// Where the next line starts after the line end at `end`.
qsizetype nextLine(const char* data, qsizetype end, qsizetype size)
{
    if (end >= size) {
        return size;
    }
    return data[end] == '\r' && end + 1 < size && data[end + 1] == '\n' ? end + 2 : end + 1;
}

}  // namespace

StoriesFile::StoriesFile(QByteArray bytes) : bytes_(std::move(bytes))
{
    // A byte order mark written by some editors is no part of the first story.
    if (bytes_.startsWith("\xEF\xBB\xBF")) {
        bodyStart_ = 3;
    }
    // CR and LF are the same bytes in UTF-8 and Windows-1252, so the lines can
    // be found before their encoding is known.
    const char* data = bytes_.constData();
    const qsizetype size = bytes_.size();
    for (qsizetype at = bodyStart_; at < size; at = nextLine(data, lineEnd(data, at, size), size)) {
        if (count_ % kStride == 0) {
            checkpoints_.push_back(at);
        }
        ++count_;
    }
}

QByteArrayView StoriesFile::line(qsizetype index) const
{
    const char* data = bytes_.constData();
    const qsizetype size = bytes_.size();
    qsizetype at = checkpoints_[std::size_t(index / kStride)];
    for (qsizetype k = index % kStride; k > 0; --k) {
        at = nextLine(data, lineEnd(data, at, size), size);
    }
    return QByteArrayView(data + at, lineEnd(data, at, size) - at);
}

QString StoriesFile::story(qsizetype index) const
{
    return platform::decodeLine(line(index), platform::UnassignedBytes::Replacement, kStoryMaxLength,
                                kCutMark);
}

QStringList StoriesFile::all() const
{
    QStringList stories;
    stories.reserve(count_);
    const char* data = bytes_.constData();
    const qsizetype size = bytes_.size();
    for (qsizetype at = bodyStart_; at < size;) {
        const qsizetype end = lineEnd(data, at, size);
        stories.append(platform::decodeLine(QByteArrayView(data + at, end - at),
                                            platform::UnassignedBytes::Replacement));
        at = nextLine(data, end, size);
    }
    return stories;
}

QStringList parseStoriesFile(const QByteArray& bytes)
{
    return StoriesFile(bytes).all();
}

}  // namespace varendil
