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
    if (!DiaryEditor::DefaultInstance().ConfirmUnsavedEdits()) {
        return;
    }
    MainWindow& main = DefaultInstance();

    // Each window is reached through its default instance: one never opened
    // loads hidden here and unloads again below.
    SpanishStoriesWindow::DefaultInstance().Hide();
    PortugueseStoriesWindow::DefaultInstance().Hide();
    HagalazWindow::DefaultInstance().Hide();
    SoweloWindow::DefaultInstance().Hide();
    ConsultationWindow::DefaultInstance().Hide();
    main.Hide();
    for (MainWindow* view : openViews()) {
        view->Hide();
    }
    DiaryEditor::DefaultInstance().Hide();
    FindWindow::DefaultInstance().Hide();
    ReplaceWindow::DefaultInstance().Hide();

    // The credits come up before anything goes, so a window is always in sight.
    CreditsWindow::DefaultInstance().Show();

    SpanishStoriesWindow::DefaultInstance().Unload();
    PortugueseStoriesWindow::DefaultInstance().Unload();
    HagalazWindow::DefaultInstance().Unload();
    SoweloWindow::DefaultInstance().Unload();
    DiaryEditor::DefaultInstance().Unload();
    FindWindow::DefaultInstance().Unload();
    ReplaceWindow::DefaultInstance().Unload();
    WelcomeWindow::DefaultInstance().Unload();
    main.Unload();
    for (MainWindow* view : openViews()) {
        view->Unload();
    }
    ConsultationWindow::DefaultInstance().Unload();
}

void MainWindow::closedByDesktop()
{
    // Closed from the desktop, the main window leaves the program as its exit
    // label does, and a rune view closes as its "Cerrar" does. A plain unload
    // would leave the consultation window's blink to load the main window
    // again, hidden, and the program running with nothing to show.
    if (this == &DefaultInstance()) {
        onExitClicked();
    } else {
        onCloseClicked();
    }
}

}  // namespace varendil
