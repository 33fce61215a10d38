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

void Form1::Label37_Click()
{
    // The one question the exit may raise comes before its first step: No, or
    // a save, goes on; Cancel keeps every window as it is.
    if (!frmEdito1::DefaultInstance().ConfirmUnsavedEdits()) {
        return;
    }
    Form1& main = DefaultInstance();

    // Each window is reached through its default instance: one never opened
    // loads hidden here and unloads again below.
    frmTip::DefaultInstance().Hide();
    frmTop::DefaultInstance().Hide();
    Form6::DefaultInstance().Hide();
    Form7::DefaultInstance().Hide();
    Form5::DefaultInstance().Hide();
    main.Hide();
    for (Form1* view : openViews()) {
        view->Hide();
    }
    frmEdito1::DefaultInstance().Hide();
    frmFind::DefaultInstance().Hide();
    frmReplace::DefaultInstance().Hide();

    // The credits come up before anything goes, so a window is always in sight.
    Form8::DefaultInstance().Show();

    frmTip::DefaultInstance().Unload();
    frmTop::DefaultInstance().Unload();
    Form6::DefaultInstance().Unload();
    Form7::DefaultInstance().Unload();
    frmEdito1::DefaultInstance().Unload();
    frmFind::DefaultInstance().Unload();
    frmReplace::DefaultInstance().Unload();
    frmAbout::DefaultInstance().Unload();
    main.Unload();
    for (Form1* view : openViews()) {
        view->Unload();
    }
    Form5::DefaultInstance().Unload();
}

void Form1::closedByDesktop()
{
    // Closed from the desktop, the main window leaves the program as its exit
    // label does, and a rune view closes as its "Cerrar" does. A plain unload
    // would leave the consultation window's blink to load the main window
    // again, hidden, and the program running with nothing to show.
    if (this == &DefaultInstance()) {
        Label37_Click();
    } else {
        Label30_Click();
    }
}

}  // namespace varendil
