#pragma once

#include <QString>

#include "content/runes.h"

namespace varendil {

// The captions and tooltips a language operation writes into the consultation
// and main windows. The consultation window's links and the welcome window's
// choice write nearly the same set; each has its own table.
struct LanguageCaptionSet {
    Language language;
    QString form5Label4;
    QString form5Label5;
    QString consultLink;
    QString shuffleLink;
    QString instruction;
    QString hint;
    QString drawLine;
    QString bannerTooltip;
    QString more;
    QString exit;
};

const LanguageCaptionSet& consultationCaptionSet(Language language);
const LanguageCaptionSet& welcomeCaptionSet(Language language);

// Writes the whole set, the chart shown and the hot spots' tooltips included.
void writeLanguageCaptionSet(const LanguageCaptionSet& set);

}  // namespace varendil
