#include <gtest/gtest.h>

#include <QString>

#include "editor/diary_document.h"
#include "stories/stories_file.h"

namespace varendil::testing {
namespace {

struct RoundTrip {
    const char* what;
    QString text;
    QString reopened;
};

// A diary saved and opened again gives its text and one CR LF more, each lone
// CR and LF a line end; whatever the text starts with.
TEST(DocumentRoundTrip, SavedAndOpenedGivesTheTextAndOneLineEnd)
{
    const QChar mark(0xFEFF);
    const std::vector<RoundTrip> cases = {
        {"empty", QString(), QStringLiteral("\r\n")},
        {"one line", QStringLiteral("Día"), QStringLiteral("Día\r\n")},
        {"lone CR and LF", QStringLiteral("a\rb\nc"), QStringLiteral("a\r\nb\r\nc\r\n")},
        {"begins with a byte order mark character", QString(mark) + QStringLiteral("Día"),
         QString(mark) + QStringLiteral("Día\r\n")},
        {"begins with two", QString(2, mark) + QStringLiteral("x"),
         QString(2, mark) + QStringLiteral("x\r\n")},
    };
    for (const RoundTrip& c : cases) {
        // As the text box gives it back: a line end as CR LF.
        const QString shown = decodeDiaryDocument(encodeDiaryDocument(c.text))
                                  .replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
        EXPECT_EQ(shown, c.reopened) << c.what;
    }
}

// The file's own mark goes; the same character anywhere else is a story's text.
TEST(StoriesFileRules, OnlyTheFilesOwnByteOrderMarkIsDropped)
{
    const QString mark(QChar(0xFEFF));
    EXPECT_EQ(parseStoriesFile("\xEF\xBB\xBF\xEF\xBB\xBFprimera\r\n\xC3\xBAltima"),
              (QStringList{mark + QStringLiteral("primera"), QStringLiteral("última")}));
    EXPECT_EQ(parseStoriesFile("uno\r\n\xEF\xBB\xBF"
                               "dos\r\n"),
              (QStringList{QStringLiteral("uno"), mark + QStringLiteral("dos")}));
}

}  // namespace
}  // namespace varendil::testing
