/*
 * Tests how the program's windows stack and cover one another. visibleFormsBackToFront filters the
 * program's stacking order down to shown forms, and the tests read its last element as the front
 * window. onScreen, textsOf, controlsOf and liesOverByDesign turn windows and labels into screen
 * rectangles, giving the covering checks their inputs. The tests check three things: the chart's
 * tooltip right after entering, that a click brings its window to the front, and, on small
 * screens, that the window just acted on is not covered and that no bare strip of one window hides
 * another's texts. A last test checks that the stories window wholly covers the consultation
 * window it is made to hide.
 */
#include <QDir>
#include <QTest>
#include <QToolTip>
#include <algorithm>
#include <vector>

#include "consultation/consultation_window.h"
#include "editor/diary_editor.h"
#include "fixture.h"
#include "main_window/main_window.h"
#include "platform/controls.h"
#include "stories/stories_window.h"
#include "welcome/welcome_window.h"

namespace varendil::testing {
namespace {

using namespace platform;

std::vector<Form*> visibleFormsBackToFront()
{
    std::vector<Form*> shown;
    for (Form* form : forms().stackingOrder()) {
        // The order from forms().stackingOrder() is kept, so the filtered list keeps the same
        // back-to-front sense.
        if (form->isShownWithoutLoading()) {
            shown.push_back(form);
        }
    }
    return shown;
}

QRect onScreen(const QWidget* control)
{
    const QWidget* window = control->window();
    // mapTo handles labels nested in frames; adding the window's position turns the offset into
    // screen coordinates.
    return QRect(window->pos() + control->mapTo(window, QPoint(0, 0)), control->size());
}

// What a window shows the user to read or to click: its labels with a caption.
std::vector<const Label*> textsOf(Form& form)
{
    std::vector<const Label*> texts;
    QWidget* window = form.window();
    for (const Label* label : window->findChildren<const Label*>()) {
        // Trimming keeps a caption made only of blanks from counting as text.
        if (label->isVisibleTo(window) && !label->text().trimmed().isEmpty()) {
            texts.push_back(label);
        }
    }
    return texts;
}

// The part of a window that holds its visible controls, from its corner, on the screen.
QRect controlsOf(Form& form)
{
    QWidget* window = form.window();
    QRect controls;
    // Only direct children are taken, since nested controls lie inside their parents. Hidden ones
    // are left out of the union.
    for (const QWidget* child : window->findChildren<const QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isHidden()) {
            controls |= child->geometry();
        }
    }
    // The rectangle runs from the window's own corner to the union's bottom-right, so margins
    // above and left of the controls count as covered by controls. Children spanning
    // (50,40)-(299,119) in a window at (10,20) sized 400 x 200 give (10,20) 300 x 120. With no
    // visible child the union is null and the result is empty.
    return QRect(QPoint(0, 0), controls.bottomRight()).translated(window->pos()) & window->geometry();
}

// Whether a window's designed place holds another's whole: made to hide it.
bool liesOverByDesign(Form& upper, Form& lower)
{
    // This compares the places set in twips, not the windows' geometry on screen, and requires the
    // upper place to hold the lower one whole.
    const QRect upperPlace(upper.leftTwips(), upper.topTwips(), upper.widthTwips(), upper.heightTwips());
    return upperPlace.contains(
        QRect(lower.leftTwips(), lower.topTwips(), lower.widthTwips(), lower.heightTwips()));
}

class ToolTipTest : public ProgramTest {};

TEST_F(ToolTipTest, TheChartNamesItsRunesRightAfterEnteringWithTheConsultationWindowActive)
{
    enterProgram();
    MainWindow& main = MainWindow::instance();
    ConsultationWindow& consultation = ConsultationWindow::instance();
    // The case under test: the consultation window is active and the main window is not.
    ASSERT_TRUE(consultation.window()->isActiveWindow());
    ASSERT_FALSE(main.window()->isActiveWindow());
    const Label* fehu = main.c().hotSpot[0];
    ASSERT_FALSE(fehu->toolTip().isEmpty());
    // Qt's own tooltip timer runs in real time; the pointer rests on Fehu until it fires.
    moveTo(main.window(), centreOf(fehu) + QPoint(-1, 0));
    moveTo(main.window(), centreOf(fehu));
    // qWaitFor keeps processing events while it polls, and gives up after 3000 ms.
    EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 3000));
    EXPECT_EQ(QToolTip::text(), fehu->toolTip());
    // No tooltip is left showing after the test.
    QToolTip::hideText();
}

class ClickToFrontTest : public ProgramTest {};

TEST_F(ClickToFrontTest, AClickOnAControlOrOnTheBareWindowBringsTheWindowToTheFront)
{
    enterProgram();
    MainWindow& main = MainWindow::instance();
    ConsultationWindow& consultation = ConsultationWindow::instance();
    // After entering, the consultation window is the front one.
    ASSERT_EQ(visibleFormsBackToFront().back(), &consultation);
    click(main.window(), centreOf(main.c().chart));
    EXPECT_EQ(visibleFormsBackToFront().back(), &main);
    // A point two pixels in from the corner hits the bare window rather than a control.
    click(consultation.window(), QPoint(2, 2));
    EXPECT_EQ(visibleFormsBackToFront().back(), &consultation);
    // The hint panel is a control, unlike the bare corner clicked before it.
    click(main.window(), centreOf(main.c().hintPanel));
    EXPECT_EQ(visibleFormsBackToFront().back(), &main);
}

// A laptop screen with a desktop panel along its top, too narrow for the two
// main windows side by side: the user walks through the program and never
// finds the window just acted on under another, nor an empty strip of one
// window over the commands and texts of another it is not made to hide.
class CoveredCommandsTest : public ProgramTest, public ::testing::WithParamInterface<QSize> {
protected:
    QRect area() const { return QRect(QPoint(0, 27), GetParam() - QSize(0, 27)); }

    void expectUncovered(Form& actedOn, const char* step)
    {
        // First, no form above the acted-on one may touch any of its texts. Second, for every pair
        // of shown forms the upper one may overlap the lower one's texts only with its controls'
        // region, unless it is designed to hide the lower one.
        const std::vector<Form*> shown = visibleFormsBackToFront();
        const auto position = std::find(shown.begin(), shown.end(), &actedOn);
        ASSERT_NE(position, shown.end()) << step << ": " << actedOn.name().toStdString() << " is not shown";
        // Only forms after the acted-on one in the list, that is above it, can cover it.
        for (auto above = position + 1; above != shown.end(); ++above) {
            for (const Label* text : textsOf(actedOn)) {
                EXPECT_FALSE((*above)->window()->geometry().intersects(onScreen(text)))
                    << step << ": " << (*above)->name().toStdString() << " covers "
                    << actedOn.name().toStdString() << " \"" << text->text().toStdString() << "\"";
            }
        }
        for (auto lower = shown.begin(); lower != shown.end(); ++lower) {
            for (auto upper = lower + 1; upper != shown.end(); ++upper) {
                if (liesOverByDesign(**upper, **lower)) {
                    continue;
                }
                const QRect upperWindow = (*upper)->window()->geometry();
                for (const Label* text : textsOf(**lower)) {
                    const QRect covered = upperWindow & onScreen(text);
                    // An empty overlap passes. A non-empty one must fall inside the upper window's
                    // controls region, not on a bare strip of it.
                    EXPECT_TRUE(covered.isEmpty() || controlsOf(**upper).contains(covered))
                        << step << ": an empty part of " << (*upper)->name().toStdString() << " covers "
                        << (*lower)->name().toStdString() << " \"" << text->text().toStdString() << "\"";
                }
            }
        }
    }
};

TEST_P(CoveredCommandsTest, TheWindowJustActedOnIsNeverCoveredNorAreCommandsByEmptyStrips)
{
    // The free area is set before startup so the windows are placed against it.
    d.screen->available = area();
    startProgram();
    WelcomeWindow& welcome = WelcomeWindow::instance();
    click(welcome.window(), centreOf(welcome.c().enterLink));
    ConsultationWindow& consultation = ConsultationWindow::instance();
    MainWindow& main = MainWindow::instance();
    expectUncovered(consultation, "entered");

    layOutStoneGrid();
    expectUncovered(consultation, "stones laid out");
    clickStone(0);
    expectUncovered(main, "drawn");

    // Back to the consultation window by a click on the part of it in sight.
    click(consultation.window(), QPoint(2, 2));
    expectUncovered(consultation, "back to the stones");
    // Two pixels in from the main window's top-right corner.
    click(main.window(), QPoint(main.window()->width() - 2, 2));
    expectUncovered(main, "back to the reading");

    click(main.window(), centreOf(main.c().saveCommand));
    // Queued for the file dialog after the save click and before the open command; opening it must
    // give exactly one rune view.
    d.dialogs->files.push_back(QDir(programFolder()).filePath(QStringLiteral("Fehu.Vrd")));
    click(main.window(), centreOf(main.c().openCommand));
    ASSERT_EQ(MainWindow::openViews().size(), 1u);
    MainWindow& view = *MainWindow::openViews().back();
    expectUncovered(view, "rune view");
    click(view.window(), centreOf(view.c().closeCommand));
    expectUncovered(main, "view closed");

    click(main.window(), centreOf(main.c().storiesCommand));
    StoriesWindow& stories = SpanishStoriesWindow::instance();
    ASSERT_TRUE(stories.isShownWithoutLoading());
    expectUncovered(stories, "stories");
    click(stories.window(), centreOf(stories.c().gameLink));
    expectUncovered(stories, "game introduction");
    click(stories.window(), centreOf(stories.c().startLink));
    expectUncovered(stories, "game table");
    // Fixed random values make the shuffle come out the same on every run.
    d.random->values.assign(28, 0.5);
    click(stories.window(), centreOf(stories.c().shuffleLink));
    // Picking the first stone back must open the diary editor over the game.
    click(stories.window(), centreOf(stories.c().stoneBacks[0]));
    DiaryEditor& editor = DiaryEditor::instance();
    ASSERT_TRUE(editor.isShownWithoutLoading());
    expectUncovered(editor, "game pick");

    // The stories window comes back over the editor where the user clicks it.
    click(stories.window(), QPoint(2, 2));
    expectUncovered(stories, "back to the stories");
}

// The stories windows are made to lie over the consultation window: cut to
// their controls, they left a strip of its cover picture or of its laid-out
// stones beside the game's stones, and its language links under "Sair".
class StoriesOverConsultationTest : public ProgramTest, public ::testing::WithParamInterface<bool> {};

TEST_P(StoriesOverConsultationTest, NoStripOfTheConsultationWindowShowsBesideOrBelowTheStoriesOrGame)
{
    const bool portuguese = GetParam();
    // A 1366 x 768 screen less the 27-pixel panel.
    d.screen->available = QRect(0, 27, 1366, 768 - 27);
    startProgram();
    WelcomeWindow& welcome = WelcomeWindow::instance();
    if (portuguese) {
        click(welcome.window(), centreOf(welcome.c().portugueseLink));
    }
    click(welcome.window(), centreOf(welcome.c().enterLink));
    ConsultationWindow& consultation = ConsultationWindow::instance();
    MainWindow& main = MainWindow::instance();
    layOutStoneGrid();
    click(main.window(), centreOf(main.c().storiesCommand));
    StoriesWindow& stories = portuguese ? static_cast<StoriesWindow&>(PortugueseStoriesWindow::instance())
                                        : static_cast<StoriesWindow&>(SpanishStoriesWindow::instance());
    ASSERT_TRUE(stories.isShownWithoutLoading());
    // At each step the stories window must be the front shown form, and its geometry must hold the
    // consultation window's geometry whole.
    const auto expectHidden = [&](const char* step) {
        ASSERT_EQ(visibleFormsBackToFront().back(), &stories) << step;
        const QRect shown = consultation.window()->geometry();
        EXPECT_TRUE(stories.window()->geometry().contains(shown))
            << step << ": the stories window is " << stories.window()->width() << " x "
            << stories.window()->height() << ", the consultation window under it " << shown.width() << " x "
            << shown.height();
    };
    expectHidden("stories");
    click(stories.window(), centreOf(stories.c().gameLink));
    expectHidden("game introduction");
    click(stories.window(), centreOf(stories.c().startLink));
    expectHidden("game table");
    d.random->values.assign(28, 0.5);
    click(stories.window(), centreOf(stories.c().shuffleLink));
    expectHidden("shuffled");
}

// The test names become "Spanish" and "Portuguese".
INSTANTIATE_TEST_SUITE_P(Languages, StoriesOverConsultationTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& portuguese) {
                             return portuguese.param ? "Portuguese" : "Spanish";
                         });

// Both screens are 768 high; the tests are named "1366x768" and "1024x768".
INSTANTIATE_TEST_SUITE_P(Screens, CoveredCommandsTest, ::testing::Values(QSize(1366, 768), QSize(1024, 768)),
                         [](const ::testing::TestParamInfo<QSize>& screen) {
                             return std::to_string(screen.param.width()) + "x" +
                                    std::to_string(screen.param.height());
                         });

}  // namespace
}  // namespace varendil::testing
