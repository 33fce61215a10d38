#pragma once

#include <QFileDialog>

#include "platform/services.h"

namespace varendil::platform {

// The open and save dialogs as the program shows them: the list in detail,
// wide enough for name, size, type and date to show whole, dates written in
// the program's language, and the common dialog's settings applied.
void setUpFileDialog(QFileDialog& dialog, const CommonDialogState& state, QFileDialog::AcceptMode mode);

// The size a file dialog opens at, in pixels.
inline constexpr QSize kFileDialogSize{800, 500};

}  // namespace varendil::platform
