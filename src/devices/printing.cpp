#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

#include "devices/devices_parts.h"
#include "platform/services.h"

namespace varendil::devices {

QPrinter& printer()
{
    // The printer dialog chooses it and the printing goes to it, for the whole
    // run; never torn down after the application.
    static QPrinter* const chosen = new QPrinter(QPrinter::HighResolution);
    return *chosen;
}

bool choosePrinter(platform::CommonDialogState& state)
{
    // Hiding "print to file" leaves nothing to print on without a printer.
    if ((state.flags & platform::CommonDialogState::HidePrintToFile) &&
        QPrinterInfo::availablePrinters().isEmpty()) {
        return false;
    }
    QPrintDialog dialog(&printer());
    if (!state.dialogTitle.isEmpty()) {
        dialog.setWindowTitle(state.dialogTitle);
    }
    QAbstractPrintDialog::PrintDialogOptions options = dialog.options();
    options.setFlag(QAbstractPrintDialog::PrintToFile,
                    !(state.flags & platform::CommonDialogState::HidePrintToFile));
    options.setFlag(QAbstractPrintDialog::PrintPageRange,
                    !(state.flags & platform::CommonDialogState::NoPageRange));
    dialog.setOptions(options);
    return dialog.exec() == QDialog::Accepted;
}

void printText(const QString& text, const QFont& font)
{
    // Wrapped to the page width and cut into pages by the document.
    QTextDocument document;
    document.setDefaultFont(font);
    document.setPlainText(text);
    document.print(&printer());
}

}  // namespace varendil::devices
