#include <gtest/gtest.h>

#include "stories/stories_file.h"

namespace varendil::testing {
namespace {

struct LinesCase {
    const char* name;
    QByteArray bytes;
    QStringList stories;
};

class StoriesFileLines : public ::testing::TestWithParam<LinesCase> {};

TEST_P(StoriesFileLines, SplitsIntoOneStoryPerLine)
{
    EXPECT_EQ(parseStoriesFile(GetParam().bytes), GetParam().stories);
}

const QString kA = QStringLiteral("Odin hung nine nights");
const QString kB = QStringLiteral("Mimir kept the well");

INSTANTIATE_TEST_SUITE_P(
    Endings, StoriesFileLines,
    ::testing::Values(
        LinesCase{"CrLfWithFinalEnd", kA.toUtf8() + "\r\n" + kB.toUtf8() + "\r\n", {kA, kB}},
        LinesCase{"CrLfWithoutFinalEnd", kA.toUtf8() + "\r\n" + kB.toUtf8(), {kA, kB}},
        LinesCase{"LoneLf", kA.toUtf8() + "\n" + kB.toUtf8() + "\n", {kA, kB}},
        LinesCase{"LoneCr", kA.toUtf8() + "\r" + kB.toUtf8() + "\r", {kA, kB}},
        LinesCase{"EmptyLineInTheMiddle", kA.toUtf8() + "\r\n\r\n" + kB.toUtf8(), {kA, QString(), kB}},
        LinesCase{"CrBeforeCrLf", kA.toUtf8() + "\r\r\n", {kA, QString()}},
        LinesCase{"EmptyFile", QByteArray(), {}}, LinesCase{"OnlyALineEnd", QByteArray("\r\n"), {QString()}},
        LinesCase{"ByteOrderMark", QByteArray("\xEF\xBB\xBF") + kA.toUtf8(), {kA}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(StoriesFile, ReadsUtf8)
{
    const QString story = QStringLiteral("Mímir guardó el pozo; Odín dejó su ojo allí. Ação, coração.");
    EXPECT_EQ(parseStoriesFile(story.toUtf8() + "\r\n"), QStringList{story});
}

TEST(StoriesFile, ReadsWindows1252WhenTheBytesAreNotUtf8)
{
    // "Mímir dió su ojo … «Týr»" in Windows-1252.
    const QByteArray bytes("M\xEDmir di\xF3 su ojo \x85 \xABT\xFDr\xBB\r\n");
    EXPECT_EQ(parseStoriesFile(bytes), QStringList{QStringLiteral("Mímir dió su ojo … «Týr»")});
}

TEST(StoriesFile, KeepsNulBytesInsideAStory)
{
    const QByteArray bytes("one\0two\r\nthree", 14);
    const QStringList stories = parseStoriesFile(bytes);
    ASSERT_EQ(stories.size(), 2);
    EXPECT_EQ(stories[0].size(), 7);
    EXPECT_EQ(stories[1], QStringLiteral("three"));
}

TEST(StoriesFile, ReadsAVeryLongLineWhole)
{
    const QByteArray line(3'000'000, 'x');
    const QStringList stories = parseStoriesFile(line + "\r\nend");
    ASSERT_EQ(stories.size(), 2);
    EXPECT_EQ(stories[0].size(), 3'000'000);
}

}  // namespace
}  // namespace varendil::testing
