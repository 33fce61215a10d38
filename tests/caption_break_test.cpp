/*
 * Checks how breakCaption splits a caption into lines at a given width in the consultation links'
 * bold 12 pt face. Each case names itself, gives a caption and a width, and lists the lines it
 * expects once trailing blanks are trimmed. The cases expect a run of blanks inside a caption to
 * push the next phrase onto a new line, and a phrase too wide for the width to wrap at its words.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/caption.h"
#include "platform/fonts.h"

namespace varendil::testing {
namespace {

using namespace platform;

// The name becomes the test's suffix through the generator below, so it must be a valid test name
// without blanks.
struct BreakCase {
    const char* name;
    const char* caption;
    int width;
    QStringList lines;
};

// The consultation links' face: MS Sans Serif 12 pt bold.
QFont linkFont()
{
    return toQFont(FontSpec{QStringLiteral("MS Sans Serif"), 12, true});
}

class CaptionBreakTest : public ::testing::TestWithParam<BreakCase> {};

TEST_P(CaptionBreakTest, RunsOfBlanksStartTheNextPhraseOnItsOwnLine)
{
    const BreakCase& c = GetParam();
    // A blank that fits stays at the end of its line, where it shows nothing.
    std::vector<std::string> shown;
    for (QString line : breakCaption(QString::fromUtf8(c.caption), linkFont(), c.width)) {
        // Only trailing blanks are dropped, so a blank kept at a line's end does not fail the
        // comparison. Leading blanks survive, and that is how the indent case is checked.
        while (line.endsWith(QLatin1Char(' '))) {
            line.chop(1);
        }
        shown.push_back(line.toStdString());
    }
    // Both sides are std::string vectors, so a failure prints every line of each.
    std::vector<std::string> expected;
    for (const QString& line : c.lines) {
        expected.push_back(line.toStdString());
    }
    EXPECT_EQ(shown, expected);
}

// The third case holds a run of three blanks inside a line that fits at 305, and expects it left
// as it is.
const BreakCase kCases[] = {
    {"PaddedPhrasesEachOnTheirOwnLine",
     "Click aqui para consultar....            Rúnar rádh rett radh..                           ( Runas "
     "susurren el secreto correcto)",
     305,
     {QStringLiteral("Click aqui para consultar...."), QStringLiteral("Rúnar rádh rett radh.."),
      QStringLiteral("( Runas susurren el secreto correcto)")}},
    {"APhraseTooWideWrapsAtItsWords",
     "Click aqui para mezclar nuevamente....                           Rúnar rádh rett radh..",
     281,
     {QStringLiteral("Click aqui para mezclar"), QStringLiteral("nuevamente...."),
      QStringLiteral("Rúnar rádh rett radh..")}},
    {"ALineThatFitsWholeKeepsItsGap", "Anónimo:   'Poema'", 305, {QStringLiteral("Anónimo:   'Poema'")}},
    {"ALeadingRunIndentsTheFirstLine",
     "     Gracias por consultar las runas de poder",
     200,
     {QStringLiteral("     Gracias por consultar"), QStringLiteral("las runas de poder")}},
};

// The generator uses each case's own name instead of its index, so a failure says which caption
// broke.
INSTANTIATE_TEST_SUITE_P(Captions, CaptionBreakTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<BreakCase>& param) { return param.param.name; });

}  // namespace
}  // namespace varendil::testing
