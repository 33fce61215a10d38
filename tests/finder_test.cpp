/*
 * Checks findInText and upperCaseEachCharacter against tables of cases, each row run as its own
 * test named by its name field. findInText searches from a caret, with or without case, and
 * returns found, selStart and selLength in UTF-16 units. On a miss the caret lands at the text's
 * end with nothing selected, except that an empty search leaves it where it was. The rows cover
 * line ends, sharp s, ligatures, surrogate pairs and partial matches that must fall back inside
 * the searched word.
 */
#include <gtest/gtest.h>

#include "editor/finder.h"

namespace varendil::testing {
namespace {

// from is the caret where the search starts; selStart and selLength are what the result must hold,
// counted in UTF-16 units.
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
    // Each field of the result is compared separately, so a failing row reports which of found,
    // start or length differs.
    const FindResult r = findInText(c.text, c.from, c.what, c.ignoreCase);
    EXPECT_EQ(r.found, c.found);
    EXPECT_EQ(r.selStart, c.selStart);
    EXPECT_EQ(r.selLength, c.selLength);
}

// Worked rows: in "runa y runa" from caret 1, the match at 0 lies before the caret, so the one at
// 7 is selected, 4 long. "a𐐨b" counts 4 units because its middle letter is a surrogate pair. In
// "aaab", the try at 0 fails on the third letter, so the search must retry at 1, not at 2.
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
        FindCase{"afterASharpS", QStringLiteral("ßrunaß"), 0, QStringLiteral("RUNA"), true, true, 1, 4},
        // "ß" used to become "SS" on the text's side, so a word holding it was
        // never found in the middle of a text.
        FindCase{"sharpSWordFoundMidText", QStringLiteral("la vieja Straße del puerto"), 0,
                 QStringLiteral("STRAßE"), true, true, 9, 6},
        FindCase{"sharpSIsNoDoubleS", QStringLiteral("xßy"), 0, QStringLiteral("SS"), true, false, 3, 0},
        FindCase{"doubleSIsNoSharpS", QStringLiteral("strasse"), 0, QStringLiteral("STRAßE"), true, false, 7,
                 0},
        FindCase{"ligatureFoundAsItself", QStringLiteral("la ﬁesta"), 0, QStringLiteral("ﬁESTA"), true, true,
                 3, 5},
        FindCase{"ligatureIsNoPairOfLetters", QStringLiteral("la ﬁesta"), 0, QStringLiteral("FIESTA"), true,
                 false, 8, 0},
        FindCase{"surrogatePairUpperCasedAsOneCharacter", QStringLiteral("a𐐨b"), 0, QStringLiteral("A𐐀B"),
                 true, true, 0, 4},
        FindCase{"surrogatePairWithoutCapital", QStringLiteral("x😀y"), 0, QStringLiteral("X😀Y"), true, true,
                 0, 4},
        FindCase{"afterALoneSurrogate", QString(QChar(0xD800)) + QStringLiteral("runa"), 0,
                 QStringLiteral("RUNA"), true, true, 1, 4},
        FindCase{"digraphToItsCapital", QStringLiteral("ǆuro"), 0, QStringLiteral("ǄURO"), true, true, 0, 4},
        FindCase{"dotlessIToI", QStringLiteral("kılıç"), 0, QStringLiteral("KILIÇ"), true, true, 0, 5},
        // A partial match falls back inside the searched word, not past it.
        FindCase{"overlappingPartialMatch", QStringLiteral("aaab"), 0, QStringLiteral("AAB"), true, true, 1,
                 3},
        FindCase{"repeatedPrefix", QStringLiteral("abababca"), 0, QStringLiteral("ABABCA"), true, true, 2, 6},
        // The search skips ahead to the units that can start a match, eight at
        // a time: each whose capital is the first letter must stop it.
        FindCase{"longSStartsAMatchPastEightUnits", QStringLiteral("la vieja y larga ſtraße del puerto"), 0,
                 QStringLiteral("STRAßE"), true, true, 17, 6},
        FindCase{"dotlessIStartsAMatchPastEightUnits", QStringLiteral("xxxxxxxxxxxxxxxxıla del puerto"), 0,
                 QStringLiteral("ILA"), true, true, 16, 3},
        FindCase{"capitalStartsAMatchInTheLastUnits", QStringLiteral("abcdefghijkRuna"), 0,
                 QStringLiteral("RUNA"), true, true, 11, 4},
        FindCase{"surrogatePairStartsAMatchPastEightUnits", QStringLiteral("abcdefghijklmnopq𐐨b del"), 0,
                 QStringLiteral("𐐀B"), true, true, 17, 3}),
    [](const auto& row) { return std::string(row.param.name); });

// A text and the capitals expected for it.
struct UpperCase {
    const char* name;
    QString text;
    QString upper;
};

class UpperCaseEachCharacter : public ::testing::TestWithParam<UpperCase> {};

TEST_P(UpperCaseEachCharacter, GivesEachCharacterItsOwnCapitalAndKeepsTheLength)
{
    // A character takes its own capital only when that capital is a single character. Otherwise it
    // stays, as with ß, ligatures and the Greek letters, and lone surrogates pass through
    // unchanged.
    EXPECT_EQ(upperCaseEachCharacter(GetParam().text), GetParam().upper);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UpperCaseEachCharacter,
    ::testing::Values(
        UpperCase{"accents", QStringLiteral("canción ação"), QStringLiteral("CANCIÓN AÇÃO")},
        UpperCase{"sharpSStays", QStringLiteral("Straße"), QStringLiteral("STRAßE")},
        UpperCase{"ligaturesStay", QStringLiteral("ﬁn ﬂor ﬀ"), QStringLiteral("ﬁN ﬂOR ﬀ")},
        // Their capitals are two characters long.
        UpperCase{"greekWithIotaAndApostropheNStay", QStringLiteral("ᾀ ŉ ᾳ"), QStringLiteral("ᾀ ŉ ᾳ")},
        UpperCase{"surrogatePair", QStringLiteral("𐐨𐐩"), QStringLiteral("𐐀𐐁")},
        UpperCase{"loneSurrogates", QString(QChar(0xDC00)) + QStringLiteral("a") + QChar(0xD800),
                  QString(QChar(0xDC00)) + QStringLiteral("A") + QChar(0xD800)},
        UpperCase{"lineEndsAndRunes", QStringLiteral("ᚠ\r\nx"), QStringLiteral("ᚠ\r\nX")}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(FinderLongText, SearchesTextsPastTheOld32766CharacterLimit)
{
    // A match 100000 units in is found at 100000.
    QString text(100000, QLatin1Char('a'));
    text += QStringLiteral("RUNA");
    const FindResult r = findInText(text, 0, QStringLiteral("RUNA"), true);
    EXPECT_TRUE(r.found);
    EXPECT_EQ(r.selStart, 100000);

    // A miss over 32766 units puts the caret at 32766, the text's length.
    const QString miss(32766, QLatin1Char('x'));
    const FindResult none = findInText(miss, 0, QStringLiteral("Y"), true);
    EXPECT_FALSE(none.found);
    EXPECT_EQ(none.selStart, 32766);
}

}  // namespace
}  // namespace varendil::testing
