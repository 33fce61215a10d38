#include "app/app.h"

#include "consultation/consultation_window.h"
#include "main_window/main_window.h"
#include "main_window/placement.h"
#include "platform/services.h"
#include "stories/stories_window.h"
#include "welcome/credits_window.h"
#include "welcome/welcome_window.h"

namespace varendil {

namespace {

Language chosenLanguage = Language::Portuguese;

}  // namespace

Language currentLanguage()
{
    return chosenLanguage;
}

void setLanguage(Language language)
{
    chosenLanguage = language;
    if (platform::TranslationService* translations = platform::services().translations.get()) {
        translations->useLanguage(language == Language::Spanish ? QStringLiteral("es")
                                                                : QStringLiteral("pt_BR"));
    }
}

void App::start()
{
    joinStoriesToBlink();
    placeMainAndConsultation();
    MainWindow& main = MainWindow::DefaultInstance();
    main.showBanner();
    main.writeHint();
    WelcomeWindow::DefaultInstance().Show();
}

void placeMainAndConsultation()
{
    MainWindow& main = MainWindow::DefaultInstance();
    main.Move(kMainWindowLeft, 0);
    // At start-up this loads the consultation window, between the main window's
    // move and its hint's place, as the start-up always did.
    ConsultationWindow::DefaultInstance().Move(0, 0);
    main.placeHintAndReadingPanel();
}

void App::closeCredits()
{
    CreditsWindow::DefaultInstance().Unload();
}

}  // namespace varendil
