#include <QFont>
#include <optional>

#include "content/editor_texts.h"
#include "editor/diary_editor.h"
#include "platform/services.h"

namespace varendil {

using namespace platform;

void frmEdito1::Label3_Click()
{
    CommonDialog& dialog = c().CommonDialog1;
    dialog.DialogTitle = QStringLiteral("Imprimir");
    dialog.Flags = 0x140008;
    dialog.CancelError = true;
    try {
        dialog.ShowPrinter();
    } catch (const DialogCancelled&) {
        return;
    }
    // The printout has a plain face of its own: the page is not the screen.
    services().printer->printText(c().txtEdit->Text(), QFont());
}

void frmEdito1::Label9_Click()
{
    FrmEdito1Controls& k = c();
    CommonDialog& dialog = k.CMDialog1;
    dialog.Flags = 0x103;
    try {
        dialog.ShowFont();
    } catch (const DialogCancelled&) {
        // A cancelled font dialog still copies its settings in and back.
    }
    TextBox* text = k.txtEdit;
    FontSpec font = text->Font();
    // The text box refuses a face without a name and a size of nothing, and keeps its own.
    if (!dialog.FontName.isEmpty()) {
        font.name = dialog.FontName;
    }
    if (dialog.FontSize > 0) {
        font.size = dialog.FontSize;
    }
    font.bold = dialog.FontBold;
    font.italic = dialog.FontItalic;
    font.strikethru = dialog.FontStrikethru;
    font.underline = dialog.FontUnderline;
    text->setFont(font);
    text->setForeColor(dialog.Color);

    dialog.FontName = text->Font().name;
    dialog.FontSize = text->Font().size;
    dialog.FontBold = text->Font().bold;
    dialog.FontItalic = text->Font().italic;
    dialog.FontStrikethru = text->Font().strikethru;
    dialog.FontUnderline = text->Font().underline;
    dialog.Color = text->ForeColor();
}

namespace {

// "Fondo" and "Letras" ask alike; they differ only in where the colour goes.
std::optional<OleColor> askColour(CommonDialog& dialog)
{
    dialog.Color = kRed;
    dialog.Flags = 0;
    try {
        dialog.ShowColor();
    } catch (const DialogCancelled&) {
        return std::nullopt;
    }
    return dialog.Color;
}

}  // namespace

void frmEdito1::Label10_Click()
{
    if (const std::optional<OleColor> colour = askColour(c().CMDialog1)) {
        c().txtEdit->setBackColor(*colour);
    }
}

void frmEdito1::Label11_Click()
{
    if (const std::optional<OleColor> colour = askColour(c().CMDialog1)) {
        c().txtEdit->setForeColor(*colour);
    }
}

void frmEdito1::Label4_Click()
{
    RunShellExecute(QStringLiteral("open"), editor_texts::kCompanionDocument, 1);
}

void frmEdito1::RunShellExecute(const QString&, const QString& sFile, int)
{
    // An installed copy's current directory does not hold the document, so it is
    // looked up where the shipped files are. A bare name handed to the desktop
    // would be taken for a web address; a missing file does nothing at all.
    const QString path = services().folders->findShippedFile(sFile);
    if (path.isEmpty()) {
        return;
    }
    services().shell->open(path);
}

}  // namespace varendil
