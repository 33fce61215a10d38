/*
 * Checks that windows and their clickable labels stay inside the part of a small screen left free
 * by a desktop panel. keptInside is tested directly on fixed rectangles. A parameterised fixture
 * then sets the fake screen's free area and walks the program from the welcome window through the
 * main window, a long reading, the diary editor, the stories window and the game. After each step
 * it checks every loaded, visible form and its command labels against that area.
 */
#include <QLabel>

#include "consultation/consultation_window.h"
#include "editor/diary_editor.h"
#include "fixture.h"
#include "main_window/main_window.h"
#include "platform/controls.h"
#include "platform/screen_fit.h"
#include "stories/stories_window.h"
#include "welcome/welcome_window.h"

namespace varendil::testing {
namespace {

using namespace platform;

TEST(KeptInsideTest, AWindowMovesJustEnoughToLieInsideTheArea)
{
    const QRect area(0, 27, 1466, 795);
    // A window 768 high at y 100 would end at 868, past the area's bottom at 822, so it moves up
    // to 27 + 795 - 768 = 54 and keeps its x.
    EXPECT_EQ(keptInside(QRect(100, 100, 733, 768), area), QPoint(100, 27 + 795 - 768));
    // A window starting above the area's top at y 0 moves down to 27.
    EXPECT_EQ(keptInside(QRect(733, 0, 733, 500), area), QPoint(733, 27));
    // Its right edge at 900 + 733 = 1633 passes 1466, so x becomes 733 and y stays 40.
    EXPECT_EQ(keptInside(QRect(900, 40, 733, 500), area), QPoint(1466 - 733, 40));
    // A window larger than the area in both directions goes to the area's top-left corner.
    EXPECT_EQ(keptInside(QRect(50, 50, 2000, 900), area), QPoint(0, 27));
}

// A laptop screen with a desktop panel of 27 pixels along its top: the two
// windows, side by side over 1466 x 768 pixels, do not fit it, and each is
// taller than the part the panel leaves free.
class SmallScreenTest : public ProgramTest, public ::testing::WithParamInterface<QSize> {
protected:
    // Full width below the 27-pixel panel: for 1366 x 768 this gives (0, 27, 1366, 741).
    QRect area() const { return QRect(QPoint(0, 27), GetParam() - QSize(0, 27)); }

    void expectCommandsInside(const char* state)
    {
        for (Form* form : forms().all()) {
            // Hidden or unloaded forms are skipped; only what the user can see is measured.
            if (!form->isLoaded() || !form->window()->isVisible()) {
                continue;
            }
            QWidget* window = form->window();
            EXPECT_TRUE(area().contains(window->geometry())) << state << ": " << form->name().toStdString();
            for (const QLabel* child : window->findChildren<const QLabel*>()) {
                const auto* label = dynamic_cast<const Label*>(child);
                // The command labels are the ones that answer a click.
                if (label && label->onClick && label->isVisibleTo(window) && !label->text().isEmpty()) {
                    // mapTo walks through nested parents, so a label inside a frame still gets its
                    // true offset from the window's corner.
                    const QRect onScreen(window->pos() + label->mapTo(window, QPoint(0, 0)), label->size());
                    EXPECT_TRUE(area().contains(onScreen))
                        << state << ": " << form->name().toStdString() << " " << label->text().toStdString();
                }
            }
        }
    }
};

TEST_P(SmallScreenTest, EveryCommandLabelLiesInsideTheFreePartOfTheScreen)
{
    d.screen->available = area();
    startProgram();
    expectCommandsInside("welcome");
    click(WelcomeWindow::instance().window(), centreOf(WelcomeWindow::instance().c().enterLink));
    expectCommandsInside("main window");
    ConsultationWindow& consultation = ConsultationWindow::instance();
    click(consultation.window(), centreOf(consultation.c().consultLink));
    drawAlone(0);
    MainWindow& main = MainWindow::instance();
    click(main.window(), centreOf(main.c().moreCommand));
    expectCommandsInside("long reading");
    click(main.window(), centreOf(main.c().diaryCommand));
    expectCommandsInside("diary editor");
    DiaryEditor& editor = DiaryEditor::instance();
    ASSERT_TRUE(editor.visible());
    click(editor.window(), centreOf(editor.c().exitCommand));
    click(main.window(), centreOf(main.c().storiesCommand));
    expectCommandsInside("stories");
    StoriesWindow& stories = SpanishStoriesWindow::instance();
    click(stories.window(), centreOf(stories.c().gameLink));
    click(stories.window(), centreOf(stories.c().startLink));
    ASSERT_TRUE(stories.visible());
    expectCommandsInside("game");
}

// Both screens are 768 high; the tests are named "1366x768" and "1024x768".
INSTANTIATE_TEST_SUITE_P(Screens, SmallScreenTest, ::testing::Values(QSize(1366, 768), QSize(1024, 768)),
                         [](const ::testing::TestParamInfo<QSize>& screen) {
                             return std::to_string(screen.param.width()) + "x" +
                                    std::to_string(screen.param.height());
                         });

}  // namespace
}  // namespace varendil::testing
