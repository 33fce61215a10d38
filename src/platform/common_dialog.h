#pragma once

#include "platform/services.h"

namespace varendil::platform {

// How a Show… ended. A cancel is reported only when the control's cancelError
// is set; without it the dialog returns as if confirmed, every property as it was.
enum class DialogResult { Done, Cancelled };

// The common dialog control a window holds: its properties persist between
// uses while the window is loaded, and each Show… is modal.
class CommonDialog : public CommonDialogState {
public:
    DialogResult showOpen();
    DialogResult showSave();
    DialogResult showColor();
    DialogResult showFont();
    DialogResult showPrinter();

private:
    DialogResult finishFileDialog(bool confirmed);
    DialogResult finish(bool confirmed) const;
};

}  // namespace varendil::platform
