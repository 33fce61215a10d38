#pragma once

#include <QFileDialog>

namespace varendil::testing {

// Runs the event loop until the dialog's list shows `rows` entries, each with
// its type, or a few seconds have passed; false when it never did.
bool waitForTypes(const QFileDialog& dialog, int rows);

}  // namespace varendil::testing
