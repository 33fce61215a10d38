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
    dialog.dialogTitle = QStringLiteral("Imprimir");
    dialog.flags = CommonDialog::NoPageRange | CommonDialog::CopiesByDriver | CommonDialog::HidePrintToFile;
    dialog.cancelError = true;
    if (dialog.showPrinter() == DialogResult::Cancelled) {
        return;
    }
    // The printout has a plain face of its own: the page is not the screen.
    services().printer->printText(c().editBox->text(), QFont());
}

void DiaryEditor::onFontClicked()
{
    DiaryEditorControls& k = c();
    CommonDialog& dialog = k.fileDialog;
    dialog.flags = CommonDialog::ScreenAndPrinterFonts | CommonDialog::FontEffects;
    // A cancelled font dialog still copies its settings in and back.
    dialog.showFont();
    TextBox* text = k.editBox;
    FontSpec font = text->fontSpec();
    // The text box refuses a face without a name and a size of nothing, and keeps its own.
    if (!dialog.fontName.isEmpty()) {
        font.name = dialog.fontName;
    }
    if (dialog.fontSize > 0) {
        font.size = dialog.fontSize;
    }
    font.bold = dialog.fontBold;
    font.italic = dialog.fontItalic;
    font.strikethru = dialog.fontStrikethru;
    font.underline = dialog.fontUnderline;
    text->setFont(font);
    text->setForeColor(dialog.color);

    dialog.fontName = text->fontSpec().name;
    dialog.fontSize = text->fontSpec().size;
    dialog.fontBold = text->fontSpec().bold;
    dialog.fontItalic = text->fontSpec().italic;
    dialog.fontStrikethru = text->fontSpec().strikethru;
    dialog.fontUnderline = text->fontSpec().underline;
    dialog.color = text->foreColor();
}

namespace {

// "Fondo" and "Letras" ask alike; they differ only in where the colour goes.
std::optional<OleColor> askColour(CommonDialog& dialog)
{
    dialog.color = kRed;
    dialog.flags = 0;
    if (dialog.showColor() == DialogResult::Cancelled) {
        return std::nullopt;
    }
    return dialog.color;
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
