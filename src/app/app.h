#pragma once

#include "content/runes.h"

namespace varendil {

// The start-up, and the program-wide steps that close a draw and the credits.
struct App {
    static void start();
    // Resets both windows after a draw, ready for the next one.
    static void endDraw();
    // The credits window's own close, when its time is up.
    static void closeCredits();
};

// Where the start-up puts the main and consultation windows, and the hint it
// shows; the welcome window's unload puts them there again.
void placeMainAndConsultation();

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
