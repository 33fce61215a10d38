#include "platform/common_dialog.h"

#include <QFileInfo>

namespace varendil::platform {

DialogResult CommonDialog::finish(bool confirmed) const
{
    return !confirmed && cancelError ? DialogResult::Cancelled : DialogResult::Done;
}

DialogResult CommonDialog::finishFileDialog(bool confirmed)
{
    // Without the "keep the current directory" flag the old dialogs left the
    // process in the chosen file's folder, and later bare names rely on it.
    if (confirmed && !(flags & NoChangeDir)) {
        const QString folder = QFileInfo(fileName).absolutePath();
        if (!folder.isEmpty()) {
            services().folders->setCurrentDirectory(folder);
        }
    }
    return finish(confirmed);
}

DialogResult CommonDialog::showOpen()
{
    return finishFileDialog(services().dialogs->open(*this));
}

DialogResult CommonDialog::showSave()
{
    return finishFileDialog(services().dialogs->saveAs(*this));
}

DialogResult CommonDialog::showColor()
{
    return finish(services().dialogs->color(*this));
}

DialogResult CommonDialog::showFont()
{
    return finish(services().dialogs->font(*this));
}

DialogResult CommonDialog::showPrinter()
{
    return finish(services().dialogs->printer(*this));
}

}  // namespace varendil::platform
