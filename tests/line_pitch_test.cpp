#include <QFontMetrics>
#include <QImage>

#include "content/outcomes.h"
#include "content/readings.h"
#include "fixture.h"
#include "welcome/welcome_window.h"

namespace varendil::testing {
namespace {

using namespace platform;

FontSpec panelFont()
{
    FontSpec font;
    font.name = QStringLiteral("MS Sans Serif");
    font.size = 12;
    font.bold = true;
    return font;
}

// The first line that the label's bottom edge slices, or -1. A line is sliced
// when its top shows but its baseline does not; with `descendersMayGo` false,
// also when only its descenders are lost. Blank lines have nothing to slice.
int firstSlicedLine(const Label& label, bool descendersMayGo)
{
    const int bottom = label.height();
    const int descent = QFontMetrics(label.font()).descent();
    const QStringList lines = label.layoutLines();
    for (int i = 0; i < int(lines.size()); ++i) {
        if (i * label.linePitch() >= bottom) {
            break;
        }
        if (lines[i].trimmed().isEmpty()) {
            continue;
        }
        const int baseline = label.lineBaseline(i);
        if (baseline > bottom || (!descendersMayGo && baseline + descent > bottom)) {
            return i;
        }
    }
    return -1;
}

TEST(LinePitchTest, TheTwelvePointPanelTextKeepsTheLinesItsPanelsWereDrawnFor)
{
    EXPECT_EQ(linePitch(panelFont()), 20);
    FontSpec plain = panelFont();
    plain.bold = false;
    EXPECT_EQ(linePitch(plain), 20);
}

TEST(LinePitchTest, SizesWithoutADesignedPanelKeepTheLookAlikesOwnLines)
{
    FontSpec small;
    small.size = 8.25;
    EXPECT_EQ(linePitch(small), QFontMetrics(toQFont(small)).height());
    FontSpec title;
    title.name = QStringLiteral("Old English Text MT");
    title.size = 24;
    EXPECT_EQ(linePitch(title), QFontMetrics(toQFont(title)).height());
}

// The blackletter look-alike's capitals rise above the ascent it declares, and
// it has no accented capitals: another face draws those, taller still.
TEST(LinePitchTest, TheBaselineLeavesRoomForEveryLetterOfTheCaption)
{
    FontSpec title;
    title.name = QStringLiteral("Old English Text MT");
    title.size = 24;
    title.bold = true;
    const QFontMetrics metrics(toQFont(title));
    for (const QString& caption :
         {QStringLiteral("Varendil con Runas"), QStringLiteral("Runas extra\u00EDdas"),
          QStringLiteral("\u00C1rbol \u00CDntimo"), QStringLiteral("hola")}) {
        const int ascent = lineAscent(title, caption);
        EXPECT_GE(ascent, -metrics.tightBoundingRect(caption).top()) << caption.toStdString();
        EXPECT_GE(ascent, metrics.ascent()) << caption.toStdString();
        // Room for the face's own tall letters is kept whatever the caption, so
        // captions of the face sit alike whether or not they have such letters.
        EXPECT_GE(ascent, lineAscent(title, QStringLiteral("hola"))) << caption.toStdString();
    }
    EXPECT_GT(lineAscent(title, QStringLiteral("\u00C1rbol")), lineAscent(title, QStringLiteral("Arbol")));
}

TEST(LinePitchTest, AnAutoSizedLabelIsAsTallAsItsLinesAtTheirPitch)
{
    QWidget window;
    Label label(&window);
    label.setFont(panelFont());
    label.setCaption(QStringLiteral("uno\ndos\ntres"));
    label.setAutoSize(true);
    EXPECT_EQ(label.height(), 60);
}

struct ShortPanel {
    int heightTwips;
    bool descendersMayGo;
};

class ShortReadingTest : public ::testing::TestWithParam<ShortPanel> {};

// The short reading shows the top of the main panel; the panel was drawn to
// hold four whole lines of its text (at 1150 twips the fourth loses only its
// descenders), never a slice of a fifth.
TEST_P(ShortReadingTest, NoReadingShowsALineCutThroughItsBody)
{
    QWidget window;
    Label panel(&window);
    panel.setFont(panelFont());
    panel.moveTwips(0, 3100, 8850, GetParam().heightTwips);
    int checked = 0;
    for (int index = 0; index < kOutcomeCount; ++index) {
        const Outcome& outcome = kOutcomes[std::size_t(index)];
        const std::string name = stampName(index).toStdString();
        for (Language language : {Language::Spanish, Language::Portuguese}) {
            panel.setCaption(content::readingText(outcome.rune, outcome.orientation, language)
                                 .readingPanel.join(QLatin1Char('\n')));
            ASSERT_GE(panel.layoutLines().size(), 4) << name;
            EXPECT_EQ(firstSlicedLine(panel, GetParam().descendersMayGo), -1)
                << name << (language == Language::Spanish ? " es" : " pt");
            ++checked;
        }
    }
    EXPECT_EQ(checked, 80);
}

INSTANTIATE_TEST_SUITE_P(Heights, ShortReadingTest,
                         ::testing::Values(ShortPanel{1200, false}, ShortPanel{1150, true}));

// The first pixel row, from `from` down, on which the label paints anything.
int firstPaintedRow(Label& label, int from)
{
    QImage image(label.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    for (int y = from; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0) {
                return y;
            }
        }
    }
    return -1;
}

// Panels of 1250 and 950 twips are not whole numbers of lines: they used to
// show the tops of the next line's letters under their last whole line.
TEST(ShortPanelTest, APanelThatIsNotAWholeNumberOfLinesShowsOnlyWholeLines)
{
    QWidget window;
    Label panel(&window);
    panel.setFont(panelFont());
    const int lineHeight = QFontMetrics(panel.font()).height();
    for (const int heightTwips : {1250, 950}) {
        panel.moveTwips(0, 3100, 8850, heightTwips);
        panel.setCaption(QStringLiteral("Nauthiz: La necesidad...\nuno\ndos\ntres\ncuatro\ncinco"));
        const int shown = panel.shownLineCount();
        ASSERT_GT(shown, 0);
        EXPECT_LE(panel.lineBaseline(shown - 1), panel.height()) << heightTwips;
        EXPECT_GT(panel.lineBaseline(shown), panel.height()) << heightTwips;
        const int belowLastLine = (shown - 1) * panel.linePitch() + lineHeight;
        EXPECT_EQ(firstPaintedRow(panel, belowLastLine), -1) << heightTwips;
    }
}

class WelcomeLinesTest : public ProgramTest {
protected:
    void expectWholeLines(const char* language)
    {
        const WelcomeControls& k = WelcomeWindow::instance().c();
        for (const Label* label :
             {k.enterLink, k.title, k.subtitle, k.spanishLink, k.portugueseLink, k.webAddress, k.artCredit}) {
            EXPECT_EQ(firstSlicedLine(*label, false), -1)
                << language << ": " << label->caption().toStdString();
        }
    }
};

TEST_F(WelcomeLinesTest, EveryCaptionSitsWhollyInsideItsLabelInBothLanguages)
{
    startProgram();
    WelcomeWindow& about = WelcomeWindow::instance();
    expectWholeLines("first");
    click(about.window(), centreOf(about.c().portugueseLink));
    expectWholeLines("pt");
    click(about.window(), centreOf(about.c().spanishLink));
    expectWholeLines("es");
}

// The Spanish subtitle carries the credit on a line of its own, and that line
// used to lose the bottoms of its letters over the software line below.
TEST_F(WelcomeLinesTest, TheSpanishSubtitleEndsAboveTheSoftwareLine)
{
    startProgram();
    WelcomeWindow& about = WelcomeWindow::instance();
    click(about.window(), centreOf(about.c().spanishLink));
    const Label& subtitle = *about.c().subtitle;
    const int last = int(subtitle.layoutLines().size()) - 1;
    ASSERT_EQ(subtitle.layoutLines().at(last), QStringLiteral("Obra del Equipo Varendil"));
    const int lastBottom =
        subtitle.y() + subtitle.lineBaseline(last) + QFontMetrics(subtitle.font()).descent();
    EXPECT_LE(lastBottom, about.c().authorLines->y());
}

}  // namespace
}  // namespace varendil::testing
