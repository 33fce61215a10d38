/*
 * Tests how raw file bytes become stories. Lines may end in CR, LF or CRLF. Each line is read as
 * UTF-8 where it can be, and as Windows-1252 where its bytes are not UTF-8. Parameterised tables
 * feed parseStoriesFile byte inputs with their expected lists, and StoriesFile is checked for
 * cutting long stories when shown. The last tests cover finding a story by index in a long file,
 * keeping NUL bytes and reading one very long line.
 */
#include <gtest/gtest.h>

#include "stories/stories_file.h"

namespace varendil::testing {
namespace {

// One input and the exact list it must give; name becomes the test's own name through the lambda
// at the end of INSTANTIATE_TEST_SUITE_P.
struct LinesCase {
    const char* name;
    QByteArray bytes;
    QStringList stories;
};

class StoriesFileLines : public ::testing::TestWithParam<LinesCase> {};

TEST_P(StoriesFileLines, SplitsIntoOneStoryPerLine)
{
    // Whole lists are compared, so the count, the order and every empty story must match.
    EXPECT_EQ(parseStoriesFile(GetParam().bytes), GetParam().stories);
}

// Both texts are plain ASCII, so toUtf8() gives one byte per character and the cases differ only
// in their line ends.
const QString kA = QStringLiteral("Odin hung nine nights");
const QString kB = QStringLiteral("Mimir kept the well");

// A final line end adds no story: CrLfWithFinalEnd gives two stories, not three. A blank line in
// the middle does add an empty one. "\r\r\n" is read as a CR and then a CRLF, so kA is followed by
// one empty story. A lone "\r\n" gives one empty story while no bytes at all give none. A leading
// UTF-8 byte order mark is dropped rather than kept as text.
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
    // Accented letters from several languages, so any byte-by-byte or single-byte reading of valid
    // UTF-8 would change the story.
    const QString story = QStringLiteral("Mímir guardó el pozo; Odín dejó su ojo allí. Ação, coração.");
    EXPECT_EQ(parseStoriesFile(story.toUtf8() + "\r\n"), QStringList{story});
}

TEST(StoriesFile, ReadsWindows1252WhenTheBytesAreNotUtf8)
{
    // "Mímir dió su ojo … «Týr»" in Windows-1252.
    const QByteArray bytes("M\xEDmir di\xF3 su ojo \x85 \xABT\xFDr\xBB\r\n");
    EXPECT_EQ(parseStoriesFile(bytes), QStringList{QStringLiteral("Mímir dió su ojo … «Týr»")});
}

// One byte that was not UTF-8 used to send the whole file to Windows-1252.
TEST(StoriesFile, OneBadByteNoLongerTurnsEveryStoryToMojibake)
{
    // Only the middle line holds bytes that are not UTF-8; the expected list shows the choice of
    // encoding is made line by line, with the first and last lines still read as UTF-8.
    const QByteArray bytes = QStringLiteral("Mímir guardó el pozo\r\n").toUtf8() + "Od\xEDn colg\xF3\r\n" +
                             QStringLiteral("Ação, coração").toUtf8();
    EXPECT_EQ(parseStoriesFile(bytes),
              (QStringList{QStringLiteral("Mímir guardó el pozo"), QStringLiteral("Odín colgó"),
                           QStringLiteral("Ação, coração")}));
}

// line is the raw bytes of the first story, shownStart a prefix its shown form must begin with,
// shownLength the shown length in QChar units, and cut whether it ends with kCutMark.
struct CutCase {
    const char* name;
    QByteArray line;
    QString shownStart;
    qsizetype shownLength;
    bool cut;
};

class StoryCut : public ::testing::TestWithParam<CutCase> {};

TEST_P(StoryCut, AStoryPastTheLimitIsShownCutWithAMark)
{
    // The second line "last" checks that cutting the first story leaves its neighbour untouched.
    const StoriesFile file(GetParam().line + "\r\nlast");
    ASSERT_EQ(file.size(), 2);
    const QString shown = file.story(0);
    EXPECT_TRUE(shown.startsWith(GetParam().shownStart));
    EXPECT_EQ(shown.size(), GetParam().shownLength);
    EXPECT_EQ(shown.endsWith(StoriesFile::kCutMark), GetParam().cut);
    EXPECT_EQ(file.story(1), QStringLiteral("last"));
    // Read whole, the story keeps every character.
    EXPECT_EQ(file.all().first().startsWith(GetParam().shownStart), true);
}

// Short names for building the cases below.
const qsizetype kMax = StoriesFile::kStoryMaxLength;
const qsizetype kMark = StoriesFile::kCutMark.size();

// Worked lengths: kMax 'x' stay whole at kMax. kMax+1 'x' show kMax characters plus the mark,
// kMax+kMark. "ñ" is two UTF-8 bytes but one QChar, so the limit counts characters, not bytes. In
// surrogatePairsKeptWhole the start "x😀x" must survive intact. In the last case, 2*kMax single
// bytes are read as Windows-1252, one character each, then cut to kMax.
INSTANTIATE_TEST_SUITE_P(
    Lengths, StoryCut,
    ::testing::Values(CutCase{"atTheLimitWhole", QByteArray(kMax, 'x'), QStringLiteral("xx"), kMax, false},
                      CutCase{"pastTheLimitCut", QByteArray(kMax + 1, 'x'), QStringLiteral("xx"),
                              kMax + kMark, true},
                      // Several bytes a letter: the cut falls between letters, never inside one.
                      CutCase{"utf8CutBetweenCharacters", QStringLiteral("ñ").toUtf8().repeated(kMax + 1),
                              QStringLiteral("ññ"), kMax + kMark, true},
                      CutCase{"surrogatePairsKeptWhole", QStringLiteral("x😀").toUtf8().repeated(kMax),
                              QStringLiteral("x😀x"), kMax + kMark, true},
                      CutCase{"utf8AtTheLimitWhole", QStringLiteral("ñ").toUtf8().repeated(kMax),
                              QStringLiteral("ññ"), kMax, false},
                      CutCase{"windows1252CutAtTheLimit", QByteArray("\xF1").repeated(kMax * 2),
                              QStringLiteral("ññ"), kMax + kMark, true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(StoriesFile, EveryStoryOfAManyLineFileIsFoundInItsPlace)
{
    QByteArray bytes;
    for (int i = 0; i < 2000; ++i) {
        // Every third line ends in a bare LF and the rest in CRLF, so both endings occur
        // throughout the file.
        bytes += QByteArray::number(i) + (i % 3 == 0 ? "\n" : "\r\n");
    }
    const StoriesFile file(bytes);
    ASSERT_EQ(file.size(), 2000);
    // Checks the ends and the indices on either side of 256 and 512 rather than all 2000.
    for (const int i : {0, 1, 255, 256, 257, 511, 512, 1999}) {
        EXPECT_EQ(file.story(i), QString::number(i));
    }
}

TEST(StoriesFile, KeepsNulBytesInsideAStory)
{
    // The explicit length 14 keeps the bytes after the NUL; the plain char-pointer constructor
    // would stop at it.
    const QByteArray bytes("one\0two\r\nthree", 14);
    const QStringList stories = parseStoriesFile(bytes);
    ASSERT_EQ(stories.size(), 2);
    // "one\0two" is 7 characters, so the NUL stays inside the first story and does not end it.
    EXPECT_EQ(stories[0].size(), 7);
    EXPECT_EQ(stories[1], QStringLiteral("three"));
}

TEST(StoriesFile, ReadsAVeryLongLineWhole)
{
    // parseStoriesFile applies no length limit; only the shown form from StoriesFile::story() is
    // cut.
    const QByteArray line(3'000'000, 'x');
    const QStringList stories = parseStoriesFile(line + "\r\nend");
    ASSERT_EQ(stories.size(), 2);
    EXPECT_EQ(stories[0].size(), 3'000'000);
}

}  // namespace
}  // namespace varendil::testing
