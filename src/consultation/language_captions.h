#pragma once

#include <QString>
#include <optional>

#include "content/runes.h"

namespace varendil {

// The captions and tooltips a language operation writes into the consultation
// and main windows, in both languages. The welcome window's choice writes the
// consultation links' set with four texts of its own.
struct LanguageCaptionSet {
    PerLanguage<QString> spanishLink;
    PerLanguage<QString> portugueseLink;
    PerLanguage<QString> consultLink;
    PerLanguage<QString> shuffleLink;
    PerLanguage<QString> instruction;
    PerLanguage<QString> hint;
    PerLanguage<QString> drawLine;
    PerLanguage<QString> bannerTooltip;
    PerLanguage<QString> more;
    PerLanguage<QString> exit;
    // Written last, and only where a language has one: the welcome window's
    // Portuguese choice invites a click on the chart.
    PerLanguage<std::optional<QString>> chartPanel{};
};

const LanguageCaptionSet& consultationCaptionSet();
const LanguageCaptionSet& welcomeCaptionSet();

// Writes the whole set in one language, the chart shown and the hot spots' tooltips included.
void writeLanguageCaptionSet(const LanguageCaptionSet& set, Language language);

}  // namespace varendil
