#include "platform/common_dialog.h"

#include <QFileInfo>

namespace varendil::platform {

DialogResult CommonDialog::finish(bool confirmed) const
{
    return !confirmed && CancelError ? DialogResult::Cancelled : DialogResult::Done;
}

DialogResult CommonDialog::finishFileDialog(bool confirmed)
{
    // Without the "keep the current directory" flag the old dialogs left the
    // process in the chosen file's folder, and later bare names rely on it.
    if (confirmed && !(Flags & NoChangeDir)) {
        const QString folder = QFileInfo(FileName).absolutePath();
        if (!folder.isEmpty()) {
            services().folders->setCurrentDirectory(folder);
        }
    }
    return finish(confirmed);
}

DialogResult CommonDialog::ShowOpen()
{
    return finishFileDialog(services().dialogs->open(*this));
}

DialogResult CommonDialog::ShowSave()
{
    return finishFileDialog(services().dialogs->saveAs(*this));
}

DialogResult CommonDialog::ShowColor()
{
    return finish(services().dialogs->color(*this));
}

DialogResult CommonDialog::ShowFont()
{
    return finish(services().dialogs->font(*this));
}

DialogResult CommonDialog::ShowPrinter()
{
    return finish(services().dialogs->printer(*this));
}

}  // namespace varendil::platform
