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
        welcome.form5Label5 = kLinkPortugueseWelcome;
        welcome.drawLine = kDrawLineWelcome;
        welcome.bannerTooltip = kBannerTooltipWelcome;
        return welcome;
    }();
    return set;
}

void writeLanguageCaptionSet(const LanguageCaptionSet& set, Language language)
{
    Form5Controls& consultation = Form5::DefaultInstance().c();
    Form1& main = Form1::DefaultInstance();
    consultation.Label4->setCaption(set.form5Label4[language]);
    consultation.Label5->setCaption(set.form5Label5[language]);
    consultation.Label1->setCaption(set.consultLink[language]);
    consultation.Label2->setCaption(set.shuffleLink[language]);
    consultation.Label3->setCaption(set.instruction[language]);
    main.c().Label34->setCaption(set.hint[language]);
    main.c().Label33->setCaption(set.drawLine[language]);
    main.c().Picture2->setToolTipText(set.bannerTooltip[language]);
    main.c().Label31->setCaption(set.more[language]);
    main.c().Label37->setCaption(set.exit[language]);
    main.c().Picture1->setVisible(true);
    main.setRuneTooltips(language);
}

}  // namespace varendil
