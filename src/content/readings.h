#pragma once

#include <QStringList>

#include "content/runes.h"

namespace varendil::content {

// The texts of one outcome in one language: the parts of the main panel and of
// the second panel, each caption being its parts joined by line feeds.
struct ReadingText {
    QStringList readingPanel;
    QStringList advicePanel;
};

const ReadingText& readingText(Rune rune, Orientation orientation, Language language);

}  // namespace varendil::content
