#pragma once

#include <QByteArray>
#include <QStringList>
#include <QStringView>
#include <vector>

namespace varendil {

// The stories of a stories file, one per line, in file order. A line ends at
// CR LF, and also at a lone LF or CR, so a file edited on any system reads the
// same; a final line end adds no empty story, an empty line in the middle is an
// empty story. Each line is UTF-8 when it is valid UTF-8, else Windows-1252,
// the code page the stories were first written in.
//
// The file stays as its bytes and a story is read when it is asked for: a
// file of any size costs little more than itself in memory.
class StoriesFile {
public:
    StoriesFile() = default;
    explicit StoriesFile(QByteArray bytes);

    qsizetype size() const { return count_; }
    bool isEmpty() const { return count_ == 0; }
    // Story `index` (from 0), cut at kStoryMaxLength characters with kCutMark after it.
    QString story(qsizetype index) const;
    // Every story, whole.
    QStringList all() const;

    // More than a text box can sensibly lay out and show: a longer story is cut.
    static constexpr qsizetype kStoryMaxLength = 100'000;
    static constexpr QStringView kCutMark = u" […]";

private:
    QByteArrayView line(qsizetype index) const;

    QByteArray bytes_;
    qsizetype bodyStart_ = 0;
    qsizetype count_ = 0;
    // Where every kStride-th line starts; a story is found from the nearest one.
    static constexpr qsizetype kStride = 256;
    std::vector<qsizetype> checkpoints_;
};

// Every story of the file, whole.
QStringList parseStoriesFile(const QByteArray& bytes);

}  // namespace varendil
