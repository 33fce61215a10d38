#include "consultation/language_captions.h"

#include "consultation/consultation_window.h"
#include "content/captions.h"
#include "main_window/main_window.h"

namespace varendil {

using namespace captions;

const LanguageCaptionSet& consultationCaptionSet()
{
    static const LanguageCaptionSet set{
        kLinkSpanish, kLinkPortuguese, kConsult,       kShuffle,    kInstruction,
        kHint,        kDrawLineLink,   kBannerTooltip, kMoreSwitch, kExit};
    return set;
}

const LanguageCaptionSet& welcomeCaptionSet()
{
    static const LanguageCaptionSet set = [] {
        LanguageCaptionSet welcome = consultationCaptionSet();
        welcome.portugueseLink = kLinkPortugueseWelcome;
        welcome.drawLine = kDrawLineWelcome;
        welcome.bannerTooltip = kBannerTooltipWelcome;
        return welcome;
    }();
    return set;
}

void writeLanguageCaptionSet(const LanguageCaptionSet& set, Language language)
{
    ConsultationControls& consultation = ConsultationWindow::DefaultInstance().c();
    MainWindow& main = MainWindow::DefaultInstance();
    consultation.spanishLink->setCaption(set.spanishLink[language]);
    consultation.portugueseLink->setCaption(set.portugueseLink[language]);
    consultation.consultLink->setCaption(set.consultLink[language]);
    consultation.shuffleLink->setCaption(set.shuffleLink[language]);
    consultation.instruction->setCaption(set.instruction[language]);
    main.c().hintPanel->setCaption(set.hint[language]);
    main.c().drawHint->setCaption(set.drawLine[language]);
    main.c().banner->setToolTipText(set.bannerTooltip[language]);
    main.c().moreCommand->setCaption(set.more[language]);
    main.c().exitCommand->setCaption(set.exit[language]);
    main.c().chart->setVisible(true);
    main.setRuneTooltips(language);
}

}  // namespace varendil
