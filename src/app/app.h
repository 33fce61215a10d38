#pragma once

#include <cstdint>

#include "content/runes.h"

namespace varendil {

// `Espanol` keeps the plain number the windows test and set, and tells the toolkit
// whenever it is set, so the standard buttons and dialogs follow the language
// from whichever window switched it.
class LanguageFlag {
public:
    constexpr LanguageFlag() = default;
    LanguageFlag(const LanguageFlag&) = delete;
    LanguageFlag& operator=(const LanguageFlag&) = delete;
    LanguageFlag& operator=(std::int16_t value)
    {
        value_ = value;
        languageSet();
        return *this;
    }
    constexpr operator std::int16_t() const { return value_; }

private:
    void languageSet() const;
    std::int16_t value_ = 0;
};

// The start-up procedure and the program-wide language switch.
struct Module1 {
    // -1 selects the Spanish texts; any other value the Portuguese ones. It is 0
    // at start, so anything written before the welcome window loads is Portuguese.
    static inline LanguageFlag Espanol;

    static void Main();
    static void IdiomaEspanol();
    // Resets both windows after a draw, ready for the next one.
    static void FinTirada();
    // The credits window's own close, when its time is up.
    static void CerrarCreditos();
};

// Where the start-up puts the main and consultation windows, and the hint it
// shows; the welcome window's unload puts them there again.
void placeMainAndConsultation();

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
    Module1::Espanol = std::int16_t(language == Language::Spanish ? -1 : 0);
}

}  // namespace varendil
