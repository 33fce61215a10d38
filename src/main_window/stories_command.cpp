/*
 * Opens the stories window of the current language, Spanish or otherwise Portuguese, after marking
 * the link blue without underline, then hides both picture windows.
 */
#include "content/language.h"
#include "main_window/main_window.h"
#include "main_window/picture_windows.h"
#include "stories/stories_window.h"

namespace varendil {

using namespace platform;

void MainWindow::onStoriesClicked()
{
    c().storiesCommand->setForeColor(kBlue);
    c().storiesCommand->setFontUnderline(false);
    if (currentLanguage() == Language::Spanish) {
        SpanishStoriesWindow::instance().show();
    } else {
        PortugueseStoriesWindow::instance().show();
    }
    SoweloWindow::instance().hide();
    HagalazWindow::instance().hide();
}

}  // namespace varendil
