#include "platform/common_dialog.h"

#include <QFileInfo>

namespace varendil::platform {

void CommonDialog::finish(bool confirmed)
{
    if (!confirmed && CancelError) {
        throw DialogCancelled();
    }
}

void CommonDialog::finishFileDialog(bool confirmed)
{
    // Without the "keep the current directory" flag the old dialogs left the
    // process in the chosen file's folder, and later bare names rely on it.
    if (confirmed && !(Flags & NoChangeDir)) {
        const QString folder = QFileInfo(FileName).absolutePath();
        if (!folder.isEmpty()) {
            services().folders->setCurrentDirectory(folder);
        }
    }
    finish(confirmed);
}

void CommonDialog::ShowOpen()
{
    finishFileDialog(services().dialogs->open(*this));
}

void CommonDialog::ShowSave()
{
    finishFileDialog(services().dialogs->saveAs(*this));
}

void CommonDialog::ShowColor()
{
    finish(services().dialogs->color(*this));
}

void CommonDialog::ShowFont()
{
    finish(services().dialogs->font(*this));
}

void CommonDialog::ShowPrinter()
{
    finish(services().dialogs->printer(*this));
}

}  // namespace varendil::platform
