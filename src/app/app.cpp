#include "app/app.h"

#include "consultation/consultation_window.h"
#include "content/captions.h"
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
    main.c().banner->setVisible(true);
    main.c().hintPanel->setCaption(captions::kHint[currentLanguage()]);
    WelcomeWindow::DefaultInstance().Show();
}

void placeMainAndConsultation()
{
    MainWindow& main = MainWindow::DefaultInstance();
    main.Move(kMainWindowLeft, 0);
    ConsultationWindow::DefaultInstance().Move(0, 0);
    main.c().hintPanel->setTop(5700);
    main.c().readingPanel->setLeft(0);
    main.c().hintPanel->setVisible(true);
}

void App::closeCredits()
{
    CreditsWindow::DefaultInstance().Unload();
}

}  // namespace varendil
