#include "app/app.h"

#include "content/captions.h"
#include "content/language.h"
#include "main_window/main_window.h"
#include "main_window/placement.h"
#include "stories/stories_window.h"
#include "welcome/welcome_window.h"

namespace varendil {

void App::start()
{
    joinStoriesToBlink();
    placeMainAndConsultation();
    MainWindow& main = MainWindow::DefaultInstance();
    main.c().banner->setVisible(true);
    main.c().hintPanel->setCaption(captions::kHint[currentLanguage()]);
    WelcomeWindow::DefaultInstance().Show();
}

}  // namespace varendil
