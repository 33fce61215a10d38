#include <QFont>
#include <optional>

#include "content/editor_texts.h"
#include "editor/diary_editor.h"
#include "platform/services.h"

namespace varendil {

using namespace platform;

void DiaryEditor::onPrintClicked()
{
    CommonDialog& dialog = c().printDialog;
    dialog.DialogTitle = QStringLiteral("Imprimir");
    dialog.Flags = CommonDialog::NoPageRange | CommonDialog::CopiesByDriver | CommonDialog::HidePrintToFile;
    dialog.CancelError = true;
    if (dialog.ShowPrinter() == DialogResult::Cancelled) {
        return;
    }
    // The printout has a plain face of its own: the page is not the screen.
    services().printer->printText(c().editBox->Text(), QFont());
}

void DiaryEditor::onFontClicked()
{
    DiaryEditorControls& k = c();
    CommonDialog& dialog = k.fileDialog;
    dialog.Flags = CommonDialog::ScreenAndPrinterFonts | CommonDialog::FontEffects;
    // A cancelled font dialog still copies its settings in and back.
    dialog.ShowFont();
    TextBox* text = k.editBox;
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
    if (dialog.ShowColor() == DialogResult::Cancelled) {
        return std::nullopt;
    }
    return dialog.Color;
}

}  // namespace

void DiaryEditor::onBackgroundClicked()
{
    if (const std::optional<OleColor> colour = askColour(c().fileDialog)) {
        c().editBox->setBackColor(*colour);
    }
}

void DiaryEditor::onTextColourClicked()
{
    if (const std::optional<OleColor> colour = askColour(c().fileDialog)) {
        c().editBox->setForeColor(*colour);
    }
}

void DiaryEditor::onSendClicked()
{
    openShippedDocument(editor_texts::kCompanionDocument);
}

void DiaryEditor::openShippedDocument(const QString& document)
{
    // An installed copy's current directory does not hold the document, so it is
    // looked up where the shipped files are. A bare name handed to the desktop
    // would be taken for a web address; a missing file does nothing at all.
    const QString path = services().folders->findShippedFile(document);
    if (path.isEmpty()) {
        return;
    }
    services().shell->open(path);
}

}  // namespace varendil
