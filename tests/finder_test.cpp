#include <gtest/gtest.h>

#include "editor/finder.h"

namespace varendil::testing {
namespace {

struct FindCase {
    const char* name;
    QString text;
    int from;
    QString what;
    bool ignoreCase;
    bool found;
    int selStart;
    int selLength;
};

class Finder : public ::testing::TestWithParam<FindCase> {};

TEST_P(Finder, SelectsTheFirstMatchFromTheCaretOrLeavesTheCaretAtTheEnd)
{
    const FindCase& c = GetParam();
    const FindResult r = findInText(c.text, c.from, c.what, c.ignoreCase);
    EXPECT_EQ(r.found, c.found);
    EXPECT_EQ(r.selStart, c.selStart);
    EXPECT_EQ(r.selLength, c.selLength);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Finder,
    ::testing::Values(
        FindCase{"firstMatch", QStringLiteral("runa y runa"), 0, QStringLiteral("runa"), false, true, 0, 4},
        FindCase{"fromTheCaret", QStringLiteral("runa y runa"), 1, QStringLiteral("runa"), false, true, 7, 4},
        FindCase{"matchAtTheCaretIsFoundAgain", QStringLiteral("runa y runa"), 7, QStringLiteral("runa"),
                 false, true, 7, 4},
        FindCase{"onlyBeforeTheCaretIsAMiss", QStringLiteral("runa y nada"), 5, QStringLiteral("runa"), false,
                 false, 11, 0},
        FindCase{"noWrapAround", QStringLiteral("abc"), 3, QStringLiteral("a"), false, false, 3, 0},
        FindCase{"caseOnlyDifferenceIsFound", QStringLiteral("Una RUNA"), 0, QStringLiteral("RUNA"), true,
                 true, 4, 4},
        FindCase{"caseOnlyDifferenceLowerText", QStringLiteral("una runa"), 0, QStringLiteral("UNA"), true,
                 true, 0, 3},
        FindCase{"accentedCapitals", QStringLiteral("la canción"), 0, QStringLiteral("CANCIÓN"), true, true,
                 3, 7},
        FindCase{"caseMattersWithoutIgnoreCase", QStringLiteral("Runa"), 0, QStringLiteral("runa"), false,
                 false, 4, 0},
        FindCase{"emptySearchChangesNothing", QStringLiteral("abc"), 1, QString(), true, false, 1, 0},
        FindCase{"acrossALineEnd", QStringLiteral("a\r\nb"), 0, QStringLiteral("A\r\nB"), true, true, 0, 4},
        FindCase{"longerThanTheText", QStringLiteral("ab"), 0, QStringLiteral("ABC"), true, false, 2, 0},
        // Upper-casing ß gives SS: each piece is upper-cased on its own, not case-folded.
        FindCase{"sharpSIsComparedUpperCased", QStringLiteral("xßy"), 0, QStringLiteral("SS"), true, false, 3,
                 0},
        FindCase{"sharpSPieceMatchesItsUpperForm", QStringLiteral("xßy"), 0, QStringLiteral("SSY"), true,
                 true, 1, 2},
        FindCase{"afterASharpS", QStringLiteral("ßrunaß"), 0, QStringLiteral("RUNA"), true, true, 1, 4}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(FinderLongText, SearchesTextsPastTheOld32766CharacterLimit)
{
    QString text(100000, QLatin1Char('a'));
    text += QStringLiteral("RUNA");
    const FindResult r = findInText(text, 0, QStringLiteral("RUNA"), true);
    EXPECT_TRUE(r.found);
    EXPECT_EQ(r.selStart, 100000);

    const QString miss(32766, QLatin1Char('x'));
    const FindResult none = findInText(miss, 0, QStringLiteral("Y"), true);
    EXPECT_FALSE(none.found);
    EXPECT_EQ(none.selStart, 32766);
}

}  // namespace
}  // namespace varendil::testing
