/*
 * Holds the two caption sets and writes a set into the consultation and main windows. Each set is
 * built on first use and kept; the welcome set is the consultation set with four entries replaced.
 */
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
        // Copying first keeps every other text the same as the consultation set.
        LanguageCaptionSet welcome = consultationCaptionSet();
        welcome.portugueseLink = kLinkPortugueseWelcome;
        welcome.drawLine = kDrawLineWelcome;
        welcome.bannerTooltip = kBannerTooltipWelcome;
        // Only the Portuguese entry is filled; every other chart panel entry stays empty.
        welcome.chartPanel.pt = kChartHintInPortuguese;
        return welcome;
    }();
    return set;
}

void writeLanguageCaptionSet(const LanguageCaptionSet& set, Language language)
{
    ConsultationWindow::instance().writeLanguageCaptions(set, language);
    MainWindow::instance().writeLanguageCaptions(set, language);
}

void ConsultationWindow::writeLanguageCaptions(const LanguageCaptionSet& set, Language language)
{
    ConsultationControls& k = c();
    // Each entry is indexed by the language passed in, not by the program's language flag.
    k.spanishLink->setCaption(set.spanishLink[language]);
    k.portugueseLink->setCaption(set.portugueseLink[language]);
    k.consultLink->setCaption(set.consultLink[language]);
    k.shuffleLink->setCaption(set.shuffleLink[language]);
    k.instruction->setCaption(set.instruction[language]);
}

}  // namespace varendil
