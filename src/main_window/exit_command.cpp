#include "consultation/consultation_window.h"
#include "editor/diary_editor.h"
#include "editor/find_window.h"
#include "editor/replace_window.h"
#include "main_window/main_window.h"
#include "main_window/picture_windows.h"
#include "stories/stories_window.h"
#include "welcome/credits_window.h"
#include "welcome/welcome_window.h"

namespace varendil {

void MainWindow::onExitClicked()
{
    // The one question the exit may raise comes before its first step: No, or
    // a save, goes on; Cancel keeps every window as it is.
    if (!DiaryEditor::instance().confirmUnsavedEdits()) {
        return;
    }
    MainWindow& main = instance();

    // Each window is reached through its default instance: one never opened
    // loads hidden here and unloads again below.
    SpanishStoriesWindow::instance().hide();
    PortugueseStoriesWindow::instance().hide();
    HagalazWindow::instance().hide();
    SoweloWindow::instance().hide();
    ConsultationWindow::instance().hide();
    main.hide();
    for (MainWindow* view : openViews()) {
        view->hide();
    }
    DiaryEditor::instance().hide();
    FindWindow::instance().hide();
    ReplaceWindow::instance().hide();

    // The credits come up before anything goes, so a window is always in sight.
    CreditsWindow::instance().show();

    SpanishStoriesWindow::instance().unload();
    PortugueseStoriesWindow::instance().unload();
    HagalazWindow::instance().unload();
    SoweloWindow::instance().unload();
    DiaryEditor::instance().unload();
    FindWindow::instance().unload();
    ReplaceWindow::instance().unload();
    WelcomeWindow::instance().unload();
    main.unload();
    for (MainWindow* view : openViews()) {
        view->unload();
    }
    ConsultationWindow::instance().unload();
}

void MainWindow::closedByDesktop()
{
    // Closed from the desktop, the main window leaves the program as its exit
    // label does, and a rune view closes as its "Cerrar" does. A plain unload
    // would leave the consultation window's blink to load the main window
    // again, hidden, and the program running with nothing to show.
    if (this == &instance()) {
        onExitClicked();
    } else {
        onCloseClicked();
    }
}

}  // namespace varendil
