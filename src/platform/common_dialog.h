#pragma once

#include <exception>

#include "platform/services.h"

namespace varendil::platform {

// Raised by a cancelled dialog when the control's CancelError is set.
struct DialogCancelled : std::exception {
    const char* what() const noexcept override { return "dialog cancelled"; }
};

// The common dialog control a window holds: its properties persist between
// uses while the window is loaded, and each Show… is modal.
class CommonDialog : public CommonDialogState {
public:
    void ShowOpen();
    void ShowSave();
    void ShowColor();
    void ShowFont();
    void ShowPrinter();

private:
    void finishFileDialog(bool confirmed);
    void finish(bool confirmed);
};

}  // namespace varendil::platform
