#pragma once

#include <QString>
#include <QStringList>
#include <array>

#include "content/runes.h"

namespace varendil::content {

// The two hot-spot events that write a chart text into the second panel.
enum class ChartEvent { Click, MouseDown };

// One chart text as its parts, in order; the panel shows them joined by line feeds.
const QStringList& chartText(Rune rune, Language language, ChartEvent event);

// The Spanish press text: the rune's names and related words, then its phonetic value.
inline const QStringList& relatedWordsList(Rune rune)
{
    return chartText(rune, Language::Spanish, ChartEvent::MouseDown);
}

// One tooltip per hot spot, in rune order, for the operations that set the language.
const std::array<QString, kRuneCount>& runeTooltips(Language language);

}  // namespace varendil::content
