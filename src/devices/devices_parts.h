#pragma once

#include <memory>

#include "platform/devices.h"

// The pieces of the sound and printing module, each on the Qt module it needs.
namespace varendil::devices {

std::unique_ptr<platform::PiecePlayer> makeMediaPiecePlayer();
bool soundOutputAvailable();

QPrinter& printer();
bool choosePrinter(platform::CommonDialogState& state);
void printText(const QString& text, const QFont& font);

}  // namespace varendil::devices
