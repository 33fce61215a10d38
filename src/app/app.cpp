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

void LanguageFlag::languageSet() const
{
    if (platform::TranslationService* translations = platform::services().translations.get()) {
        translations->useLanguage(value_ == -1 ? QStringLiteral("es") : QStringLiteral("pt_BR"));
    }
}

void Module1::Main()
{
    joinStoriesToBlink();
    placeMainAndConsultation();
    Form1& main = Form1::DefaultInstance();
    main.c().Picture2->setVisible(true);
    main.c().Label34->setCaption(captions::kHint[currentLanguage()]);
    frmAbout::DefaultInstance().Show();
}

void placeMainAndConsultation()
{
    Form1& main = Form1::DefaultInstance();
    main.Move(kMainWindowLeft, 0);
    Form5::DefaultInstance().Move(0, 0);
    main.c().Label34->setTop(5700);
    main.c().Label26->setLeft(0);
    main.c().Label34->setVisible(true);
}

void Module1::CerrarCreditos()
{
    Form8::DefaultInstance().Unload();
}

void Module1::IdiomaEspanol()
{
    Espanol = -1;
}

}  // namespace varendil
