#pragma once

namespace varendil {

// Resets both windows after a draw, ready for the next one.
void endDraw();

}  // namespace varendil
