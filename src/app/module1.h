#pragma once

#include <cstdint>

#include "content/runes.h"

namespace varendil {

// The start-up procedure and the program-wide language switch.
struct Module1 {
    // -1 selects the Spanish texts; any other value the Portuguese ones. It is 0
    // at start, so anything written before the welcome window loads is Portuguese.
    static inline std::int16_t Espanol = 0;

    static void Main();
    static void IdiomaEspanol();
    // Resets both windows after a draw, ready for the next one.
    static void FinTirada();
    // The credits window's own close, when its time is up.
    static void CerrarCreditos();
};

inline bool spanishSelected()
{
    return Module1::Espanol == -1;
}

// The language `Espanol` selects, for code that picks a text rather than testing the flag.
inline Language currentLanguage()
{
    return spanishSelected() ? Language::Spanish : Language::Portuguese;
}

inline void setLanguage(Language language)
{
    Module1::Espanol = language == Language::Spanish ? -1 : 0;
}

}  // namespace varendil
