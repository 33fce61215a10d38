#pragma once

#include <QSize>

namespace varendil {

// The box each of the main window's 42 photographs is stretched into, in twips.
QSize photographBox(int slot);

}  // namespace varendil
