/*
 * Brings up the first screen: windows placed, the main window's banner and hint written, then the
 * welcome window shown.
 */
#include "app/app.h"

#include "main_window/main_window.h"
#include "main_window/placement.h"
#include "stories/stories_window.h"
#include "welcome/welcome_window.h"

namespace varendil {

void App::start()
{
    joinStoriesToBlink();
    placeMainAndConsultation();
    MainWindow& main = MainWindow::instance();
    main.showBanner();
    main.writeHint();
    WelcomeWindow::instance().show();
}

}  // namespace varendil
