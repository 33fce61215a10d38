/*
 * Drives the initiation game in each of the two stories windows, from the intro through the stone
 * table, the shuffle and the pick, and back to the stories. GameTest runs every test twice, once
 * with the Spanish window and once with the Portuguese one, and sets the program language to
 * match. A shuffle reads its positions from the fixture's random double, so the tests can place
 * the backs exactly. A pick writes a page into the diary editor, and the tests check that page and
 * what happens around it: unsaved edits, closing the window, and a reload.
 */
#include <QTest>

#include "content/cycle_texts.h"
#include "content/language.h"
#include "editor/diary_editor.h"
#include "fixture.h"
#include "stories/stories_window.h"

namespace varendil::testing {
namespace {

using namespace platform;

// One stories window, shown in its own language; the parameter says whether it is SpanishStoriesWindow.
class GameTest : public ProgramTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // The program language matches the window, so the game's texts show. The test at 136
        // switches to the other language on purpose.
        setLanguage(spanish() ? Language::Spanish : Language::Portuguese);
        window().show();
    }
    // The suite's parameter is true for SpanishStoriesWindow and false for
    // PortugueseStoriesWindow, as the instantiation's names show.
    bool spanish() const { return GetParam(); }
    StoriesWindow& window()
    {
        if (spanish()) {
            return SpanishStoriesWindow::instance();
        }
        return PortugueseStoriesWindow::instance();
    }
    StoriesControls& k() { return window().c(); }
    // The click goes to the top-level window at the control's centre, so the control in front at
    // that point gets it. That need not be `control`, which is why the overlap tests move backs
    // before clicking them.
    void clickOn(QWidget* control) { click(window().window(), centreOf(control)); }
    void toTable()
    {
        // The game link only opens the intro, and the start link shown there then lays the table,
        // so the order matters.
        clickOn(k().gameLink);
        clickOn(k().startLink);
    }
    void shuffleFill(double value)
    {
        // Each of the 14 backs draws two numbers, one for left and one for top, so 28 values feed
        // one shuffle. With one value for all of them, every back lands on the same spot, stacked
        // in the window's own order.
        d.random->values.assign(28, value);
        clickOn(k().shuffleLink);
    }
    // A pick writes the diary page here, so the tests read the page through the editor's text box.
    QString editorText() { return DiaryEditor::instance().c().editBox->text(); }
};

TEST_P(GameTest, RunsFromStoriesThroughIntroTableShuffleAndPickBackToStories)
{
    StoriesControls& c = k();
    const QString gameCaption =
        spanish() ? QStringLiteral("Juego de Iniciación") : QStringLiteral("Jogo de Iniciação");

    clickOn(c.gameLink);  // Intro
    EXPECT_EQ(window().caption(), gameCaption);
    EXPECT_TRUE(c.introText->visible());
    EXPECT_TRUE(c.runeList->visible());
    EXPECT_TRUE(c.startLink->visible());
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{c.storyPanel, c.nextStoryLink, c.gameLink, c.gamePicture}) {
        EXPECT_FALSE(hidden->isVisible());
    }
    // On the intro the game link is hidden, and its colour is checked as blue.
    EXPECT_EQ(c.gameLink->foreColor(), kBlue);

    clickOn(c.startLink);  // Table
    EXPECT_FALSE(c.introText->visible());
    EXPECT_FALSE(c.runeList->visible());
    EXPECT_TRUE(c.cycleHint->visible());
    EXPECT_TRUE(c.gamePicture->visible());
    EXPECT_FALSE(c.startLink->visible());
    EXPECT_TRUE(c.shuffleLink->visible());
    for (Image* back : c.stoneBacks) {
        EXPECT_TRUE(back->visible());
        EXPECT_FALSE(back->isEnabled());
    }
    // A back in the table cannot be picked yet.
    clickOn(c.stoneBacks[4]);
    // Neither the story panel nor the diary editor appears, so nothing counts as picked.
    EXPECT_FALSE(c.storyPanel->visible());
    EXPECT_FALSE(DiaryEditor::instance().isLoaded());

    // Every back becomes enabled only once a shuffle has run.
    shuffleFill(0.5);  // Shuffled
    EXPECT_FALSE(c.gamePicture->visible());
    EXPECT_EQ(c.shuffleLink->caption(), spanish() ? QStringLiteral("Click en una Runa o Mezclar nuevamente")
                                                  : QStringLiteral("Click em uma Runa"));
    for (Image* back : c.stoneBacks) {
        EXPECT_TRUE(back->isEnabled());
    }

    // After shuffleFill(0.5) all backs share one spot. Moving back 9 away lets the click reach it
    // rather than the front back of the stack.
    c.stoneBacks[9]->moveTwips(9000, 500);
    clickOn(c.stoneBacks[9]);  // Picked
    for (QWidget* shown : std::initializer_list<QWidget*>{c.storyPanel, c.panelTitle, c.nextStoryLink,
                                                          c.stoneText, c.stoneFaces[9]}) {
        EXPECT_TRUE(shown->isVisible());
    }
    EXPECT_FALSE(c.shuffleLink->visible());
    EXPECT_FALSE(c.cycleHint->visible());
    EXPECT_FALSE(c.storyText->isVisible());
    EXPECT_EQ(c.stoneText->text(),
              content::cycleTexts(spanish() ? Language::Spanish : Language::Portuguese).stones[9]);
    // A pick brings up the diary editor without the test opening it.
    EXPECT_TRUE(DiaryEditor::instance().isShownWithoutLoading());

    // Going on to the next story hides the stone and its face. The game link stays hidden and the
    // game caption stays.
    clickOn(c.nextStoryLink);  // Stories after a game
    EXPECT_TRUE(c.storyText->isVisible());
    EXPECT_FALSE(c.stoneText->isVisible());
    EXPECT_FALSE(c.stoneFaces[9]->isVisible());
    EXPECT_FALSE(c.stoneBacks[9]->visible());
    EXPECT_FALSE(c.gameLink->visible());
    EXPECT_EQ(window().caption(), gameCaption);
}

TEST_P(GameTest, TheIntroductionListsTheCycleAndTheRestStandsBeneath)
{
    clickOn(k().gameLink);
    const QString intro = k().introText->caption();
    const QStringList lines = intro.split(QLatin1Char('\n'));
    // This is an ASSERT so that the lines[3] and lines[11] checks below never index past the end.
    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines[0],
              spanish() ? QStringLiteral("Ciclo de Iniciación") : QStringLiteral("Ciclo de Iniciação"));
    EXPECT_TRUE(lines[1].startsWith(spanish() ? QStringLiteral("Técnica:") : QStringLiteral("TÉCNICA:")));
    EXPECT_EQ(lines[2], spanish() ? QStringLiteral("Las catorce runas son:")
                                  : QStringLiteral("As quatorze Runas do ciclo são:"));
    EXPECT_EQ(lines[3], QStringLiteral(" 0 Runa Blanca de Odin"));
    EXPECT_EQ(lines[11], spanish() ? QStringLiteral("16 Berkana Crecimiento, Renacimiento")
                                   : QStringLiteral("16 Berkana, Crescimento, Renascimento"));
    EXPECT_EQ(
        k().runeList->caption(),
        spanish()
            ? QStringLiteral("17 Ehwaz Movimiento, Progreso\n19 Hagalaz Fuerzas Naturales Destructoras, "
                             "Poder Elemental\n20 Raido Comunicación, Unión, Reunión \n21 Thurisaz "
                             "Puerta, Lugar de No Acción\n22 Dagaz Grandes Adelantos, Transformación ")
            : QStringLiteral("17  Ehwaz, Movimento, Progresso\n19 Hagalaz, Forças Naturais "
                             "Desintegradoras, Poder Elementar\n20 Raido, Comunicação, União, Reunião\n21 "
                             "Thurisaz, Portal, Lugar da Não ação\n22 Dagaz, Aprofundamento, "
                             "Transformação "));
}

TEST_P(GameTest, InTheOtherLanguageTheIntroductionOnlyShowsItsLabels)
{
    // In the other language the intro shows an empty caption and no start link, and the story
    // panel stays up, so the game cannot be started.
    setLanguage(spanish() ? Language::Portuguese : Language::Spanish);
    clickOn(k().gameLink);
    EXPECT_TRUE(k().introText->visible());
    EXPECT_TRUE(k().storyPanel->visible());
    EXPECT_FALSE(k().startLink->visible());
    EXPECT_EQ(k().introText->caption(), QString());
}

TEST_P(GameTest, TheTableLaysTheBacksOnTheirRingWithTheHintInFront)
{
    toTable();
    // These are the expected left and top twips of each back, by index, right after the start
    // link. Each window has its own ring, `tip` for Spanish and `top` for Portuguese.
    const std::array<QPoint, 14> tip = {{{5860, 2400},
                                         {2760, 4680},
                                         {3840, 4920},
                                         {4800, 4680},
                                         {5880, 3240},
                                         {5400, 1560},
                                         {3840, 920},
                                         {2280, 1540},
                                         {1760, 2400},
                                         {1680, 3240},
                                         {2040, 4080},
                                         {4680, 1080},
                                         {3000, 1080},
                                         {5520, 4080}}};
    const std::array<QPoint, 14> top = {{{4560, 1680},
                                         {2040, 4800},
                                         {3960, 4800},
                                         {4800, 4200},
                                         {5160, 3240},
                                         {5040, 2400},
                                         {2160, 1200},
                                         {960, 3240},
                                         {960, 2400},
                                         {1440, 1680},
                                         {1320, 4080},
                                         {3000, 998},
                                         {3840, 1200},
                                         {3000, 5040}}};
    for (std::size_t i = 0; i < 14; ++i) {
        const QPoint expected = spanish() ? tip[i] : top[i];
        EXPECT_EQ(QPoint(k().stoneBacks[i]->leftTwips(), k().stoneBacks[i]->topTwips()), expected)
            << "back " << i;
    }
    EXPECT_EQ(k().cycleHint->caption(),
              content::cycleTexts(spanish() ? Language::Spanish : Language::Portuguese).hint);
    // The hint lies in front of the ring, the backs in front of the ring too.
    const QPoint overlap = spanish() ? twipsPoint(1000, 6700) : twipsPoint(1000, 6500);
    EXPECT_EQ(window().window()->childAt(overlap), k().cycleHint);
    EXPECT_EQ(window().window()->childAt(centreOf(k().stoneBacks[0])), k().stoneBacks[0]);
}

// Holds one back's two random draws and its expected left and top. The top has one value for each
// window.
struct ShuffleCase {
    double r1, r2;
    int left, topTip, topTop;
};

TEST_P(GameTest, TheShuffleDrawsTwoNumbersPerBackInOrderAndKeepsToItsBand)
{
    // Left = floorToInt(r1 x 2825) + 1810, Top = floorToInt(r2 x 2280) + 800; PortugueseStoriesWindow counts
    // that top in units of 0.936877 twip.
    const std::array<ShuffleCase, 3> cases = {{
        {0.0, 0.0, 1810, 800, 750},
        {0.5, 0.5, 3222, 1940, 1818},
        {0.9999999, 0.9999999, 4634, 3079, 2885},
    }};
    toTable();
    std::deque<double> values;
    for (int back = 0; back < 14; ++back) {
        // Backs cycle through the three cases (back 0 uses case 0, back 3 case 0 again), and r1 is
        // pushed before r2. A back only lands on its row if the shuffle reads two numbers per back
        // in index order.
        const ShuffleCase& s = cases[std::size_t(back % 3)];
        values.push_back(s.r1);
        values.push_back(s.r2);
    }
    d.random->values = values;
    // The call counter is read before the click, so the 28 counts only this shuffle's draws.
    const int before = d.random->rndCalls;
    clickOn(k().shuffleLink);
    EXPECT_EQ(d.random->rndCalls - before, 28);
    for (int back = 0; back < 14; ++back) {
        const ShuffleCase& s = cases[std::size_t(back % 3)];
        const Image* image = k().stoneBacks[std::size_t(back)];
        EXPECT_EQ(image->leftTwips(), s.left) << "back " << back;
        // The Portuguese tops are about 0.937 times the Spanish ones. For example, r2 = 0.5 gives
        // 1140 + 800 = 1940, and the Portuguese window expects 1818.
        EXPECT_EQ(image->topTwips(), spanish() ? s.topTip : s.topTop) << "back " << back;
        // A shuffle only moves a back. Each back keeps its 750 by 795 twip size.
        EXPECT_EQ(image->widthTwips(), 750);
        EXPECT_EQ(image->heightTwips(), 795);
    }
}

TEST_P(GameTest, ShufflingAgainMovesEveryBackAgain)
{
    toTable();
    // The first shuffle puts every left at 1810. The second must move them all to floor(0.5 x
    // 2825) + 1810 = 3222, and the shuffle link stays up for a further shuffle.
    shuffleFill(0.0);
    shuffleFill(0.5);
    for (Image* back : k().stoneBacks) {
        EXPECT_EQ(back->leftTwips(), 3222);
    }
    EXPECT_TRUE(k().shuffleLink->visible());
}

TEST_P(GameTest, WhereBacksOverlapTheFrontOneIsPicked)
{
    toTable();
    shuffleFill(0.25);
    // With every back stacked, back 0's centre is also the front back's centre. In both windows
    // the front one is 13, so face 13 alone shows.
    clickOn(k().stoneBacks[0]);
    EXPECT_TRUE(k().stoneFaces[13]->isVisible());
    for (int face = 0; face < 13; ++face) {
        EXPECT_FALSE(k().stoneFaces[std::size_t(face)]->isVisible()) << "face " << face;
    }
}

TEST_P(GameTest, EachWindowStacksItsBacksInItsOwnOrder)
{
    // Front one first: SpanishStoriesWindow 13, 0, 12, 7, 6, 5, 4, 3, 2, 1, 8, 9, 11, 10;
    // PortugueseStoriesWindow 13, 12, 11, ... 0.
    const std::vector<std::pair<int, int>> tip = {{0, 12}, {7, 6}, {1, 8}, {8, 9}, {11, 10}, {13, 0}};
    // Each pair is (front, behind) in that window's stacking order, taken from the order listed
    // above.
    const std::vector<std::pair<int, int>> top = {{12, 11}, {1, 0}, {13, 12}, {9, 8}};
    for (const auto& [front, behind] : spanish() ? tip : top) {
        // Reloading gives a fresh game for each pair, since after a pick the table cannot be dealt
        // again in the same load.
        window().unload();
        window().show();
        toTable();
        shuffleFill(0.9);
        // Both backs go to one spot, so clicking where the behind one lies hits whichever is in
        // front.
        k().stoneBacks[std::size_t(front)]->moveTwips(9000, 400);
        k().stoneBacks[std::size_t(behind)]->moveTwips(9000, 400);
        clickOn(k().stoneBacks[std::size_t(behind)]);
        EXPECT_TRUE(k().stoneFaces[std::size_t(front)]->isVisible()) << front << " over " << behind;
        EXPECT_FALSE(k().stoneFaces[std::size_t(behind)]->isVisible()) << front << " over " << behind;
    }
}

TEST_P(GameTest, ThePickWritesTheCyclesDiaryPageInTheProgramsLanguage)
{
    toTable();
    shuffleFill(0.5);
    k().stoneBacks[3]->moveTwips(9000, 500);
    clickOn(k().stoneBacks[3]);
    const QString stone = k().stoneText->text();
    EXPECT_EQ(stone, content::cycleTexts(spanish() ? Language::Spanish : Language::Portuguese).stones[3]);
    // The page is a header with the day and time, then the tab-indented stone text, then a prompt
    // in the window's language, with CRLF line ends throughout.
    const QString expected =
        spanish()
            ? QStringLiteral(
                  "                Diario de Varendil con Runas\r\n        Día: 12/12/2026\r\n        Hora: "
                  "18:21:29\r\n\t\r\n\t") +
                  stone +
                  QStringLiteral(
                      "\r\n        \r\nEscriba lo que siente en el momento de sacar esta Runa ... \r\nSi lo "
                      "desea envie su póema ó canción Runica, que será publicada en la página Varendil "
                      "con Runas \r\n")
            : QStringLiteral(
                  "                Diario do Varendil com Runas\r\n        Día: 12/12/2026\r\n        Hora: "
                  "18:21:29\r\n\t\r\n\t") +
                  stone +
                  QStringLiteral(
                      "\r\n        \r\nEscreva aqui o que sente no momento de tirar esta Runa ... \r\nSe "
                      "voce deseja enviar o seu póema e ou sua canção Runica, etes serão publicado no "
                      "site Varendil com Runas \r\n");
    EXPECT_EQ(editorText(), expected);
}

// After a pick and the next story, the game link stays hidden until the window is unloaded and
// shown again. The reload also restores the stories caption.
TEST_P(GameTest, OneGamePerLoad)
{
    toTable();
    shuffleFill(0.5);
    clickOn(k().stoneBacks[13]);
    clickOn(k().nextStoryLink);
    EXPECT_FALSE(k().gameLink->visible());
    window().unload();
    window().show();
    EXPECT_TRUE(k().gameLink->visible());
    EXPECT_EQ(window().caption(),
              spanish() ? QStringLiteral("Relatos...") : QStringLiteral("Tip of the Day"));
}

// The editor holds typed, unsaved text before the game starts. A pick must then ask first, and
// Cancel must leave both the table and the editor as they were.
TEST_P(GameTest, CancelAtTheUnsavedQuestionLeavesThePickUndone)
{
    DiaryEditor& editor = DiaryEditor::instance();
    editor.show();
    editor.c().editBox->setFocus();
    QTest::keyClicks(editor.c().editBox, QStringLiteral("my own words"));
    ASSERT_TRUE(editor.hasUnsavedEdits());
    window().show();
    toTable();
    shuffleFill(0.5);
    // The message box double answers from this queue, one answer per box shown.
    d.messageBox->answers = {MessageBoxAnswer::Cancel};
    k().stoneBacks[2]->moveTwips(9000, 500);
    clickOn(k().stoneBacks[2]);
    // Exactly one question was shown, and none of the pick's effects followed it.
    EXPECT_EQ(d.messageBox->shown.size(), 1U);
    EXPECT_FALSE(k().storyPanel->visible());
    EXPECT_FALSE(k().stoneFaces[2]->isVisible());
    EXPECT_TRUE(k().cycleHint->visible());
    EXPECT_EQ(editorText(), QStringLiteral("my own words"));

    // Leaving the window asks again, and Cancel keeps both the stories window and the editor
    // loaded, with the typed words in place.
    d.messageBox->answers = {MessageBoxAnswer::Cancel};
    window().show();
    clickOn(k().leaveLink);
    EXPECT_TRUE(window().isLoaded());
    EXPECT_TRUE(editor.isLoaded());
    EXPECT_EQ(editorText(), QStringLiteral("my own words"));
}

// Closing the game from the desktop after a pick used to unload the editor with
// the page the pick had just written.
TEST_P(GameTest, DesktopCloseAfterAPickNoLongerDropsTheDiaryPage)
{
    toTable();
    shuffleFill(0.5);
    k().stoneBacks[5]->moveTwips(9000, 500);
    clickOn(k().stoneBacks[5]);
    const QString page = editorText();
    ASSERT_FALSE(page.isEmpty());
    // Clearing the record of boxes already shown lets the next check see only boxes that closing
    // the window raised.
    d.messageBox->shown.clear();
    // This closes the window itself rather than using the leave link, so the editor must still
    // keep the page the pick wrote.
    window().window()->close();
    EXPECT_FALSE(window().isLoaded());
    EXPECT_TRUE(d.messageBox->shown.empty());
    ASSERT_TRUE(DiaryEditor::instance().isLoaded());
    EXPECT_TRUE(DiaryEditor::instance().isShownWithoutLoading());
    EXPECT_EQ(editorText(), page);
}

// Runs every GameTest once per window, named after the window so that a failure shows which one
// broke.
INSTANTIATE_TEST_SUITE_P(Windows, GameTest, ::testing::Values(true, false), [](const auto& param) {
    return param.param ? "spanishStoriesWindow" : "portugueseStoriesWindow";
});

}  // namespace
}  // namespace varendil::testing
