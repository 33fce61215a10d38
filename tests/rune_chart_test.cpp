/*
 * Drives the main window's rune chart with simulated presses, releases and clicks on the rune hot
 * spots, and checks what the advice panel shows. RuneChartTest reaches the controls through
 * MainWindow::instance, and panelParts splits the advice panel caption on newlines so that it can
 * be compared with the lists from chartText or relatedWordsList. The tests cover a click, a press
 * while the hint is showing, a press held then released, which buttons and release points count as
 * a click, the part of Tiwaz's hot spot outside the chart, and when the hot-spot tooltips get
 * their texts.
 */
#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <initializer_list>
#include <utility>

#include "consultation/consultation_window.h"
#include "content/chart_texts.h"
#include "content/language.h"
#include "fixture.h"
#include "main_window/main_window.h"

namespace varendil {
namespace {

using content::ChartEvent;
using content::chartText;
using testing::centreOf;
using testing::click;
using testing::press;
using testing::release;
using testing::twipsPoint;

class RuneChartTest : public testing::ProgramTest {
protected:
    MainWindowControls& c() { return MainWindow::instance().c(); }
    QWidget* window() { return MainWindow::instance().window(); }
    // hotSpot is indexed by the rune's enum value.
    platform::Label* spot(Rune rune) { return c().hotSpot[std::size_t(rune)]; }
    QPoint at(Rune rune) { return centreOf(spot(rune)); }
    // Caption lines as a list, the form that chartText and relatedWordsList are compared in.
    QStringList panelParts() { return c().advicePanel->caption().split(QLatin1Char('\n')); }

    // The panel while the button is held over the hot spot, then after the release there.
    std::pair<QStringList, QStringList> heldThenReleased(Rune rune)
    {
        // The caption is read between press and release, so the text the press wrote is captured
        // before the release can replace it.
        press(window(), at(rune));
        QStringList held = panelParts();
        release(window(), at(rune));
        return {held, panelParts()};
    }
};

TEST_F(RuneChartTest, ClickWritesTheMeaningWholeIntoTheChartTextPanel)
{
    enterProgram();
    // Clicking the same rune a second time must give the same text again.
    for (int time = 0; time < 2; ++time) {
        click(window(), at(Rune::Thurisaz));
        const QStringList parts = panelParts();
        ASSERT_EQ(parts, chartText(Rune::Thurisaz, Language::Spanish, ChartEvent::Click));
        EXPECT_EQ(parts.size(), 4);
        EXPECT_EQ(parts.first(), QStringLiteral("Thurisaz: Las espinas"));
    }
    const MainWindowControls& k = c();
    EXPECT_TRUE(k.advicePanel->visible());
    EXPECT_EQ(k.advicePanel->topTwips(), 5100);
    EXPECT_EQ(k.advicePanel->heightTwips(), 5300);
    // Once the meaning shows, every other panel, command, hint and banner listed here is hidden.
    for (const QWidget* hidden : std::initializer_list<const QWidget*>{k.readingPanel, k.closeCommand,
                                                                       k.drawHint, k.hintPanel, k.banner}) {
        EXPECT_TRUE(hidden->isHidden());
    }
    EXPECT_FALSE(ConsultationWindow::instance().c().hintTimer->isEnabled());
}

TEST_F(RuneChartTest, ThurisazPressWhileTheHintIsOnViewShowsItsRelatedWords)
{
    enterProgram();
    // Right after entering, the hint panel shows and the advice panel does not; the press swaps
    // the two.
    ASSERT_FALSE(c().advicePanel->visible());
    ASSERT_TRUE(c().hintPanel->visible());

    press(window(), at(Rune::Thurisaz));
    const QStringList parts = panelParts();
    EXPECT_EQ(parts, content::relatedWordsList(Rune::Thurisaz));
    // ASSERT on the size before indexing parts[7].
    ASSERT_EQ(parts.size(), 9);
    EXPECT_EQ(parts.first(), QStringLiteral("Nombres y palabras relacionadas"));
    EXPECT_EQ(parts[7], QStringLiteral("Equivalente fonético:"));
    EXPECT_TRUE(c().advicePanel->visible());
    EXPECT_FALSE(c().hintPanel->visible());
    release(window(), at(Rune::Thurisaz));
}

TEST_F(RuneChartTest, SpanishPressOnTiwazHoldsItsSevenPartListUntilTheReleaseBringsTheClickText)
{
    enterProgram();
    // A Spanish press on Tiwaz shows its seven related-word lines, and the release over the same
    // spot replaces them with the two-line click text.
    const auto [held, released] = heldThenReleased(Rune::Tiwaz);
    EXPECT_EQ(held, content::relatedWordsList(Rune::Tiwaz));
    EXPECT_EQ(held.size(), 7);
    EXPECT_EQ(released, chartText(Rune::Tiwaz, Language::Spanish, ChartEvent::Click));
    EXPECT_EQ(released.size(), 2);
}

TEST_F(RuneChartTest, PortuguesePressOnIsaShowsThePressCopyThenTheClickText)
{
    enterProgram();
    setLanguage(Language::Portuguese);
    const auto [held, released] = heldThenReleased(Rune::Isa);
    ASSERT_EQ(held.size(), 3);
    ASSERT_EQ(released.size(), 3);
    EXPECT_EQ(held[0], QStringLiteral("Isa: O gelo..."));
    EXPECT_EQ(held[2], QStringLiteral("Não tem posição invertida"));
    // The Portuguese press copy of Isa matches the click text except for the full stop that ends
    // the click text's second and third lines.
    EXPECT_EQ(held[1] + QLatin1Char('.'), released[1]);
    EXPECT_EQ(held[2] + QLatin1Char('.'), released[2]);
    EXPECT_EQ(released, chartText(Rune::Isa, Language::Portuguese, ChartEvent::Click));
}

TEST_F(RuneChartTest, AnyButtonPressesButOnlyALeftReleaseOverTheHotSpotClicks)
{
    struct Case {
        Qt::MouseButton button;
        bool releaseOverSpot;
        ChartEvent shownAfter;
    };
    // Every button's press shows the press text, but only a left release over the spot turns it
    // into the click text; other buttons, or a left release away from the spot, leave the press
    // text in place.
    const Case kCases[] = {
        {Qt::LeftButton, true, ChartEvent::Click},
        {Qt::RightButton, true, ChartEvent::MouseDown},
        {Qt::MiddleButton, true, ChartEvent::MouseDown},
        {Qt::LeftButton, false, ChartEvent::MouseDown},
    };
    enterProgram();
    // Point used as the release position away from the hot spot.
    const QPoint bareWindow = twipsPoint(9000, 2000);
    for (const Case& test : kCases) {
        // Trace tag is the button value times ten plus 1 for a release over the spot, e.g.
        // Qt::LeftButton (1) released on the spot gives 11 and Qt::MiddleButton (4) gives 41.
        SCOPED_TRACE(int(test.button) * 10 + int(test.releaseOverSpot));
        press(window(), at(Rune::Fehu), test.button);
        EXPECT_EQ(panelParts(), chartText(Rune::Fehu, Language::Spanish, ChartEvent::MouseDown));
        release(window(), test.releaseOverSpot ? at(Rune::Fehu) : bareWindow, test.button);
        EXPECT_EQ(panelParts(), chartText(Rune::Fehu, Language::Spanish, test.shownAfter));
    }
}

TEST_F(RuneChartTest, OnlyThePartOfTiwazsHotSpotInsideTheChartReacts)
{
    enterProgram();
    const platform::Label* tiwaz = spot(Rune::Tiwaz);
    // Tiwaz's spot starts 120 twips to the left of the chart, so part of it lies outside.
    ASSERT_EQ(tiwaz->leftTwips(), -120);
    const int chartLeft = c().chart->leftTwips();
    const int y = c().chart->topTwips() + tiwaz->topTwips() + tiwaz->heightTwips() / 2;

    // 60 twips left of the chart edge is still within the spot but outside the chart; no press,
    // release or click there opens the advice panel.
    const QPoint outside = twipsPoint(chartLeft - 60, y);
    press(window(), outside, Qt::RightButton);
    release(window(), outside, Qt::RightButton);
    click(window(), outside);
    EXPECT_FALSE(c().advicePanel->visible());
    EXPECT_TRUE(c().hintPanel->visible());

    // 60 twips inside the edge, on the same spot and height, a click gives Tiwaz's click text.
    click(window(), twipsPoint(chartLeft + 60, y));
    EXPECT_EQ(panelParts(), chartText(Rune::Tiwaz, Language::Spanish, ChartEvent::Click));
}

TEST_F(RuneChartTest, TooltipsAppearOnlyOnceALanguageOperationWritesThem)
{
    // Entering by the welcome window's timer runs no language operation.
    startProgram();
    advance(45000);
    ASSERT_TRUE(MainWindow::instance().visible());
    // Hides any earlier tooltip, sends a tooltip help event to the spot's centre and returns the
    // text that shows, or an empty string when none appears.
    const auto restOn = [](platform::Label* hotSpot) {
        QToolTip::hideText();
        const QPoint centre = hotSpot->rect().center();
        QHelpEvent rest(QEvent::ToolTip, centre, hotSpot->mapToGlobal(centre));
        QApplication::sendEvent(hotSpot, &rest);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    for (platform::Label* hotSpot : c().hotSpot) {
        EXPECT_TRUE(hotSpot->toolTip().isEmpty());
    }
    EXPECT_TRUE(restOn(spot(Rune::Ehwaz)).isEmpty());

    // setRuneTooltips writes each spot's text from that language's list.
    MainWindow::instance().setRuneTooltips(Language::Spanish);
    EXPECT_EQ(restOn(spot(Rune::Ehwaz)), QStringLiteral(" EHWAZ Movimiento "));
    EXPECT_EQ(spot(Rune::Kenaz)->toolTip(), QStringLiteral(" KANO Apertura"));
    // The texts stay whatever the language switch becomes until they are written again.
    setLanguage(Language::Portuguese);
    click(window(), at(Rune::Fehu));
    // Compares each spot's tooltip with the entry at the same index in the language's runeTooltips
    // list.
    const auto expectColumn = [this](Language language) {
        for (std::size_t n = 0; n < c().hotSpot.size(); ++n) {
            EXPECT_EQ(c().hotSpot[n]->toolTip(), content::runeTooltips(language)[n]);
        }
    };
    // After the switch to Portuguese and a click, the Spanish texts are still in place.
    expectColumn(Language::Spanish);
    MainWindow::instance().setRuneTooltips(Language::Portuguese);
    expectColumn(Language::Portuguese);
    // Hidden so that no tooltip carries over into the next test.
    QToolTip::hideText();
}

}  // namespace
}  // namespace varendil
