#include "consultation/language_captions.h"

#include "consultation/form5.h"
#include "content/captions.h"
#include "main_window/form1.h"

namespace varendil {

using namespace captions;

const LanguageCaptionSet& consultationCaptionSet(Language language)
{
    static const LanguageCaptionSet spanish{Language::Spanish, kLinkSpanish,    kLinkPortugueseNoAccent,
                                            kConsultEs,        kShuffleEs,      kInstructionEs,
                                            kHintEs,           kDrawLineLinkEs, kBannerTooltip,
                                            kMoreSwitchEs,     kExitEs};
    static const LanguageCaptionSet portuguese{
        Language::Portuguese, kLinkSpanishPt, kLinkPortuguese, kConsultPt,
        kShufflePt,           kInstructionPt, kHintPt,         kDrawLineLinkPt,
        kBannerTooltipPt,     kMoreSwitchPt,  kExitPt};
    return language == Language::Spanish ? spanish : portuguese;
}

const LanguageCaptionSet& welcomeCaptionSet(Language language)
{
    static const LanguageCaptionSet spanish{Language::Spanish, kLinkSpanish,    kLinkPortugueseAcute,
                                            kConsultEs,        kShuffleEs,      kInstructionEs,
                                            kHintEs,           kDrawLineHintEs, kBannerTooltipWelcomeEs,
                                            kMoreSwitchEs,     kExitEs};
    static const LanguageCaptionSet portuguese{
        Language::Portuguese, kLinkSpanishPt, kLinkPortuguese, kConsultPt,
        kShufflePt,           kInstructionPt, kHintPt,         kDrawLineWelcomePt,
        kBannerTooltipPt,     kMoreSwitchPt,  kExitPt};
    return language == Language::Spanish ? spanish : portuguese;
}

void writeLanguageCaptionSet(const LanguageCaptionSet& set)
{
    Form5Controls& consultation = Form5::DefaultInstance().c();
    Form1& main = Form1::DefaultInstance();
    consultation.Label4->setCaption(set.form5Label4);
    consultation.Label5->setCaption(set.form5Label5);
    consultation.Label1->setCaption(set.consultLink);
    consultation.Label2->setCaption(set.shuffleLink);
    consultation.Label3->setCaption(set.instruction);
    main.c().Label34->setCaption(set.hint);
    main.c().Label33->setCaption(set.drawLine);
    main.c().Picture2->setToolTipText(set.bannerTooltip);
    main.c().Label31->setCaption(set.more);
    main.c().Label37->setCaption(set.exit);
    main.c().Picture1->setVisible(true);
    main.setRuneTooltips(set.language);
}

}  // namespace varendil
