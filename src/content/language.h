#pragma once

#include "content/runes.h"

namespace varendil {

// The language every text is shown in. Portuguese at start, so anything
// written before the welcome window loads is Portuguese. Setting it tells the
// toolkit, so the standard buttons and dialogs follow the language from
// whichever window switched it.
Language currentLanguage();
void setLanguage(Language language);

inline bool spanishSelected()
{
    return currentLanguage() == Language::Spanish;
}

}  // namespace varendil
