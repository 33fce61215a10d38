#include "editor/diary_editor.h"

#include <QTextDocument>

#include "app/app.h"
#include "content/editor_texts.h"
#include "editor/diary_document.h"
#include "editor/find_window.h"
#include "editor/replace_window.h"
#include "main_window/main_window.h"
#include "main_window/picture_windows.h"
#include "platform/services.h"
#include "stories/stories_window.h"

namespace varendil {

using namespace platform;
namespace texts = editor_texts;

namespace {

const FontSpec kCommandFont{QStringLiteral("MS Sans Serif"), 8.25, false, true, false, false};
const FontSpec kTextFont{QStringLiteral("Segoe Print"), 12, false, false, false, false};

// The window's own scale: 9000 units across are 9253 twips.
constexpr int kTextBoxWidth = 9253;

Label* makeCommand(QWidget* parent, int left, int top, int width, int height, const QString& caption,
                   OleColor foreColor)
{
    auto* label = new Label(parent);
    label->Move(left, top, width, height);
    label->setFont(kCommandFont);
    label->setForeColor(foreColor);
    label->setCaption(caption);
    return label;
}

}  // namespace

DiaryEditor::DiaryEditor() : FormOf(QStringLiteral("diaryEditor")) {}

DiaryEditor& DiaryEditor::DefaultInstance()
{
    return forms().defaultInstance<DiaryEditor>();
}

Form::Design DiaryEditor::design() const
{
    return Design{10995, 11520, texts::kCaptionAtLoad, kSysButtonHighlight, nullptr};
}

void DiaryEditor::buildControls(DiaryEditorControls& c, QWidget* w)
{
    c.fileDialog.CancelError = true;
    c.fileDialog.Flags = 0;

    c.openCommand[0] = makeCommand(w, 514, 8752, 411, 255, texts::kAbrir, kDefaultLabelForeColor);
    c.saveCommand = makeCommand(w, 1028, 8752, 699, 200, texts::kGuardar, kBlack);
    c.printCommand = makeCommand(w, 1696, 8752, 649, 255, texts::kImprimir, kDefaultLabelForeColor);
    c.findCommand = makeCommand(w, 2416, 8752, 617, 255, texts::kBuscar, kSysWindowText);
    c.findCommand->setTransparent(false);
    c.findCommand->setBackColor(kSysButtonHighlight);
    c.replaceCommand = makeCommand(w, 3033, 8752, 905, 255, texts::kReemplazar, kSysWindowText);
    c.fontCommand = makeCommand(w, 4215, 8752, 632, 200, texts::kFuentes, kSysWindowText);
    c.backgroundCommand = makeCommand(w, 4935, 8752, 584, 255, texts::kFondo, kSysWindowText);
    c.textColourCommand = makeCommand(w, 5553, 8752, 529, 255, texts::kLetras, kDefaultLabelForeColor);
    c.sendCommand = makeCommand(w, 6240, 8760, 540, 195, texts::kEnviar, kDefaultLabelForeColor);
    c.sendCommand->setAutoSize(true);
    c.exitCommand = makeCommand(w, 7197, 8752, 617, 255, texts::kSalir, kSysWindowText);

    // A text box is a window of its own and lies in front of the labels.
    c.editBox = new TextBox(w);
    c.editBox->Move(565, 30, 5141, 8358);
    c.editBox->setFont(kTextFont);
    c.editBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    c.editBox->onChange = [this] { onTextChanged(); };
    c.editBox->onMouseMove = [this](const MouseArgs&) { resetCommandLinks(); };
    w->setTabOrder(c.editBox, c.editBox);

    for (Label* label : {c.openCommand[0], c.saveCommand, c.printCommand, c.findCommand, c.replaceCommand,
                         c.fontCommand, c.backgroundCommand, c.textColourCommand, c.exitCommand}) {
        label->onMouseMove = [label](const MouseArgs&) {
            label->setForeColor(kRed);
            label->setFontUnderline(true);
        };
    }
    c.sendCommand->onMouseMove = [label = c.sendCommand](const MouseArgs&) {
        label->setForeColor(kBlue);
        label->setFontUnderline(true);
    };

    c.openCommand[0]->onClick = [this] { onOpenClicked(0); };
    c.saveCommand->onClick = [this] { onSaveClicked(); };
    c.printCommand->onClick = [this] { onPrintClicked(); };
    c.findCommand->onClick = [this] { onFindClicked(); };
    c.replaceCommand->onClick = [this] { onReplaceClicked(); };
    c.fontCommand->onClick = [this] { onFontClicked(); };
    c.backgroundCommand->onClick = [this] { onBackgroundClicked(); };
    c.textColourCommand->onClick = [this] { onTextColourClicked(); };
    c.sendCommand->onClick = [this] { onSendClicked(); };
    c.exitCommand->onClick = [this] { onExitClicked(); };
}

void DiaryEditor::Form_Load()
{
    ZOrder(1);
    MainWindow::DefaultInstance().ZOrder(0);
    SpanishStoriesWindow::DefaultInstance().ZOrder(0);
    PortugueseStoriesWindow::DefaultInstance().ZOrder(0);
    documentChanged_ = false;
    isNewDocument_ = true;
    unsavedEdits_ = false;
    services().folders->setCurrentDirectory(services().folders->programFolder());
    Move(10500, 0);
    c().editBox->setWidth(kTextBoxWidth);
}

void DiaryEditor::Form_Unload()
{
    c().editBox->setText(QString());
    unsavedEdits_ = false;
}

void DiaryEditor::Form_MouseMove(const MouseArgs&)
{
    resetCommandLinks();
}

void DiaryEditor::resetCommandLinks()
{
    DiaryEditorControls& k = c();
    for (Label* label :
         {k.openCommand[0], k.saveCommand, k.printCommand, k.findCommand, k.replaceCommand, k.fontCommand,
          k.backgroundCommand, k.textColourCommand, k.sendCommand, k.exitCommand}) {
        label->setForeColor(kBlack);
        label->setFontUnderline(false);
    }
}

void DiaryEditor::onTextChanged()
{
    documentChanged_ = true;
    // Text another window writes is its own page, not the user's work.
    unsavedEdits_ = !c().editBox->isSettingText();
}

bool DiaryEditor::ConfirmUnsavedEdits()
{
    if (!isLoaded() || !unsavedEdits_) {
        return true;
    }
    const Language language = currentLanguage();
    const int answer =
        services().messageBox->show(texts::kUnsavedQuestion[language], 3, texts::kTitle[language]);
    if (answer == vbNo) {
        return true;
    }
    if (answer == vbYes) {
        operationCancelled_ = 0;
        if (saveAs()) {
            return true;
        }
    }
    // The text stays where the user can see it.
    Show();
    return false;
}

void DiaryEditor::onOpenClicked(int index)
{
    Label* label = c().openCommand[std::size_t(index)];
    label->setForeColor(kBlue);
    label->setFontUnderline(false);
    try {
        operationCancelled_ = 0;
        // Asked of the document, not of a copy of its text, which may be large.
        const bool ask = isNewDocument_ ? !c().editBox->document()->isEmpty() : documentChanged_;
        if (!ask) {
            openFile();
            return;
        }
        const Language language = currentLanguage();
        const int answer =
            services().messageBox->show(texts::kUnsavedQuestion[language], 3, texts::kTitle[language]);
        // A save the user asked for that did not happen (dialog cancelled,
        // overwrite declined, write failed) keeps the text, and no open replaces it.
        if (answer == vbNo || (answer == vbYes && saveAs())) {
            openFile();
        }
    } catch (const std::exception&) {
        services().messageBox->show(texts::kOpenFailure, 64, texts::kOpenFailureTitle);
    }
}

void DiaryEditor::openFile()
{
    if (operationCancelled_) {
        return;
    }
    CommonDialog& dialog = c().fileDialog;
    dialog.Filter = texts::kFilter[currentLanguage()];
    try {
        dialog.ShowOpen();
    } catch (const DialogCancelled&) {
        return;
    }
    const QString path = dialog.FileName;
    setMousePointer(11);
    std::optional<QByteArray> bytes = services().files->readAll(path);
    // A file that cannot be read leaves the page as it was, rather than empty.
    if (!bytes) {
        setMousePointer(0);
        showDocumentFailure(false, path);
        return;
    }
    // The file's bytes go before the document takes its own copy of the text.
    QString text = decodeDiaryDocument(*bytes);
    bytes.reset();
    c().editBox->setDocumentText(std::move(text));
    setMousePointer(0);
    currentFile_ = path;
    setDocumentCaption();
    isNewDocument_ = false;
    documentChanged_ = false;
    unsavedEdits_ = false;
}

bool DiaryEditor::saveAs()
{
    CommonDialog& dialog = c().fileDialog;
    dialog.Filter = texts::kFilter[currentLanguage()];
    try {
        dialog.ShowSave();
    } catch (const DialogCancelled&) {
        operationCancelled_ = -1;
        return false;
    }
    const QString path = dialog.FileName;
    if (services().files->isNormalFile(path)) {
        const Language language = currentLanguage();
        if (services().messageBox->show(texts::kOverwriteQuestion[language], 257, texts::kTitle[language]) ==
            vbCancel) {
            return false;
        }
    }
    currentFile_ = path;
    const TextBox& box = *c().editBox;
    if (!services().files->writeText(path, [&box](QIODevice& out) { return writeDiaryDocument(box, out); })) {
        operationCancelled_ = -1;
        showDocumentFailure(true, path);
        return false;
    }
    setDocumentCaption();
    unsavedEdits_ = false;
    return true;
}

void DiaryEditor::showDocumentFailure(bool saving, const QString& path)
{
    const Language language = currentLanguage();
    const QString& lead = saving ? texts::kSaveFailed[language] : texts::kOpenFailed[language];
    services().messageBox->show(lead + QLatin1Char('\n') + path, 64, texts::kTitle[language]);
}

void DiaryEditor::setDocumentCaption()
{
    setCaption(texts::kTitle[currentLanguage()] + currentFile_);
}

void DiaryEditor::onSaveClicked()
{
    c().saveCommand->setForeColor(kBlue);
    c().saveCommand->setFontUnderline(false);
    operationCancelled_ = 0;
    saveAs();
}

void DiaryEditor::closeEditor()
{
    Unload();
}

void DiaryEditor::onExitClicked()
{
    if (!ConfirmUnsavedEdits()) {
        return;
    }
    try {
        closeEditor();
        MainWindow& main = MainWindow::DefaultInstance();
        main.c().lessCommand->setVisible(false);
        FindWindow::DefaultInstance().Unload();
        ReplaceWindow::DefaultInstance().Unload();
        main.c().diaryCommand->setVisible(true);
        main.c().storiesCommand->setVisible(true);
        main.c().exitCommand->setVisible(true);
        main.setVisible(true);
        HagalazWindow::DefaultInstance().setVisible(false);
        SoweloWindow::DefaultInstance().setVisible(false);
    } catch (const std::exception&) {
        // The old close command ignored every failure on its way out.
    }
}

void DiaryEditor::onFindClicked()
{
    ZOrder(0);
    FindWindow::DefaultInstance().ZOrder(1);
    FindWindow::DefaultInstance().Show();
    ReplaceWindow::DefaultInstance().Hide();
}

void DiaryEditor::onReplaceClicked()
{
    ReplaceWindow::DefaultInstance().Show();
    FindWindow::DefaultInstance().Hide();
}

void DiaryEditor::closedByDesktop()
{
    // Closed from the desktop, the editor leaves as its "Salir" does, question included.
    onExitClicked();
}

}  // namespace varendil
