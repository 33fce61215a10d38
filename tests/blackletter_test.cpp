#include <gtest/gtest.h>
#include <QFontMetrics>
#include <QImage>
#include <QWidget>
#include <memory>

#include "platform/controls.h"
#include "platform/fonts.h"

// The blackletter of the titles has few accented letters of its own; the
// Portuguese credits heading read "extraí dos", its í from another face.
namespace varendil::testing {
namespace {

using namespace platform;

// The credits heading's face.
const FontSpec kHeading{QStringLiteral("Old English Text MT"), 18, true, true};

struct AccentCase {
    const char* letter;
    const char* base;
};

void PrintTo(const AccentCase& c, std::ostream* out)
{
    *out << c.letter;
}

class BlackletterAccentTest : public ::testing::TestWithParam<AccentCase> {
protected:
    // A label of the titles' face, at the heading's size, showing `text`.
    std::unique_ptr<Label> title(const QString& text)
    {
        auto label = std::make_unique<Label>(&window);
        label->moveTwips(0, 0, 6000, 1050);
        label->setFont(kHeading);
        label->setCaption(text);
        return label;
    }
    // A word, with the letter between letters of the face's own.
    static QString word(const char* letter)
    {
        return QStringLiteral("extr%1dos").arg(QString::fromUtf8(letter));
    }

    QWidget window;
};

TEST_P(BlackletterAccentTest, AccentedLetterTakesItsBaseLettersWidth)
{
    const auto label = title(word(GetParam().letter));
    ASSERT_EQ(label->layoutLines().size(), 1);
    const int baseWidth = QFontMetrics(label->font()).horizontalAdvance(word(GetParam().base));
    EXPECT_EQ(label->lineRect(0).width(), baseWidth);
}

TEST_P(BlackletterAccentTest, AccentedLetterIsTheFacesOwnLetterUnderAnAccent)
{
    const auto accented = title(word(GetParam().letter));
    const auto plain = title(word(GetParam().base));
    const QImage withAccent = accented->grab().toImage();
    const QImage without = plain->grab().toImage();
    ASSERT_EQ(withAccent.size(), without.size());
    // A capital's accent may lower the line, so each is read from its own baseline.
    const int baseline = plain->lineBaseline(0);
    const int shift = accented->lineBaseline(0) - baseline;
    const int xHeight = QFontMetrics(plain->font()).xHeight();
    // Between the top of the small letters and the baseline, the word is the
    // plain one, pixel for pixel: the same letter, the same spacing.
    int bandDiffers = 0, accentPixels = 0;
    for (int y = 0; y < without.height(); ++y) {
        const bool inBand = y > baseline - xHeight + 1 && y < baseline;
        for (int x = 0; x < without.width(); ++x) {
            const QRgb drawn = withAccent.rect().contains(x, y + shift) ? withAccent.pixel(x, y + shift) : 0;
            if (drawn != without.pixel(x, y)) {
                ++(inBand ? bandDiffers : accentPixels);
            }
        }
    }
    EXPECT_EQ(bandDiffers, 0);
    EXPECT_GT(accentPixels, 0);
}

INSTANTIATE_TEST_SUITE_P(PortugueseAndSpanish, BlackletterAccentTest,
                         ::testing::Values(AccentCase{"í", "i"}, AccentCase{"á", "a"}, AccentCase{"é", "e"},
                                           AccentCase{"ó", "o"}, AccentCase{"ú", "u"}, AccentCase{"ã", "a"},
                                           AccentCase{"õ", "o"}, AccentCase{"ç", "c"}, AccentCase{"â", "a"},
                                           AccentCase{"ê", "e"}, AccentCase{"ô", "o"}, AccentCase{"ñ", "n"},
                                           AccentCase{"Á", "A"}, AccentCase{"É", "E"}, AccentCase{"Í", "I"},
                                           AccentCase{"Ó", "O"}, AccentCase{"Ú", "U"}));

}  // namespace
}  // namespace varendil::testing
