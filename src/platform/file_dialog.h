#pragma once

#include <QFileDialog>

#include "platform/services.h"

namespace varendil::platform {

// The open and save dialogs as the program shows them: the list in detail,
// wide enough for name, size, type and date to show whole, and the common
// dialog's settings applied, on top of the look every file dialog gets.
void setUpFileDialog(QFileDialog& dialog, const CommonDialogState& state, QFileDialog::AcceptMode mode);

// What every file dialog of the program shows: words, sizes and dates in the
// program's language, types and icons told from the names alone (no file is
// read to fill the columns). Call before the dialog first runs its event loop.
void adoptFileDialog(QFileDialog& dialog);

// Adopts each file dialog as it shows, also those that Qt's own dialogs open.
void adoptEveryFileDialog();

// The size a file dialog opens at, in pixels.
inline constexpr QSize kFileDialogSize{800, 500};

// Both languages write a file's date day first, with the year whole.
inline constexpr char kFileDateFormat[] = "dd/MM/yyyy HH:mm";

}  // namespace varendil::platform
