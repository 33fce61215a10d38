#pragma once

namespace varendil {

// The main window and every rune view stand at this Left, beside the
// consultation window, which stands at the screen's corner.
inline constexpr int kMainWindowLeft = 11000;

// The Left of every photograph of the main window, the same for all 42.
inline constexpr int kPhotographLeft = 2410;

// Where the start-up puts the main and consultation windows, and the hint it
// shows; the welcome window's unload puts them there again.
void placeMainAndConsultation();

}  // namespace varendil
