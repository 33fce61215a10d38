#include "app/app.h"
#include "main_window/main_window.h"
#include "main_window/picture_windows.h"
#include "stories/stories_window.h"

namespace varendil {

using namespace platform;

void Form1::Label36_Click()
{
    c().Label36->setForeColor(kBlue);
    c().Label36->setFontUnderline(false);
    // Anything but -1 is Portuguese here.
    if (Module1::Espanol == -1) {
        frmTip::DefaultInstance().Show();
    } else {
        frmTop::DefaultInstance().Show();
    }
    Form7::DefaultInstance().Hide();
    Form6::DefaultInstance().Hide();
}

}  // namespace varendil
