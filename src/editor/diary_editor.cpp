/*
 * Builds and runs the diary editor window: one text box above a row of command labels, with each
 * label's click wired to its handler. Hovering a label marks it red and underlined (send is marked
 * blue), and moving over the form or the text box resets every label to black. documentChanged_
 * records any change since load or open, isNewDocument_ holds until a file is opened,
 * unsavedEdits_ records the user's own typing since the last save, and operationCancelled_ records
 * a save that did not go ahead. Open and exit ask about unsaved work first. Each save checks,
 * through rememberFile and mayOverwrite, whether the file last read or written has changed on
 * disk.
 */
#include "editor/diary_editor.h"

#include <QTextDocument>

#include "content/editor_texts.h"
#include "content/language.h"
#include "editor/diary_document.h"
#include "editor/find_window.h"
#include "editor/replace_window.h"
#include "main_window/main_window.h"
#include "main_window/picture_windows.h"
#include "platform/label_design.h"
#include "platform/services.h"
#include "stories/stories_window.h"

namespace varendil {

using namespace platform;
namespace texts = editor_texts;

namespace {

// Every command label takes this italic font through command(); only the text box uses kTextFont.
const FontSpec kCommandFont{.name = QStringLiteral("MS Sans Serif"), .size = 8.25, .italic = true};
const FontSpec kTextFont{.name = QStringLiteral("Segoe Print"), .size = 12};

// Yes saves first and No goes on without saving; any other answer, or a save that does not happen,
// keeps the text and stops the action.
const MessageBoxStyle kUnsavedQuestionStyle{.buttons = MessageBoxButtons::YesNoCancel};
// Cancel is the default, so that Enter overwrites nothing.
const MessageBoxStyle kOverwriteQuestionStyle{.buttons = MessageBoxButtons::OkCancel,
                                              .defaultButton = MessageBoxDefault::Second};
const MessageBoxStyle kInformation{.icon = MessageBoxIcon::Information};

// The window's own scale: 9000 units across are 9253 twips.
constexpr int kTextBoxWidth = 9253;

// A command label of the row beneath the text.
LabelDesign command(const QString& name, TwipsRect place, const QString& caption, OleColor foreColor)
{
    // Callers may change the returned design before makeLabel, as find (made opaque) and send
    // (made auto-sized) do.
    return {.name = name, .place = place, .font = kCommandFont, .foreColor = foreColor, .caption = caption};
}

}  // namespace

DiaryEditor::DiaryEditor() : FormOf(QStringLiteral("diaryEditor")) {}

DiaryEditor& DiaryEditor::instance()
{
    return forms().defaultInstance<DiaryEditor>();
}

Form::Design DiaryEditor::design() const
{
    return Design{10995, 11520, texts::kCaptionAtLoad, kSysButtonHighlight, nullptr};
}

void DiaryEditor::buildControls(DiaryEditorControls& c, QWidget* w)
{
    c.fileDialog.cancelError = true;
    c.fileDialog.flags = 0;

    // openCommand is indexed: only element 0 is made here, and its click passes that index on to
    // onOpenClicked.
    c.openCommand[0] = makeLabel(w, command(QStringLiteral("openCommand[0]"), {514, 8752, 411, 255},
                                            texts::kOpenCaption, kDefaultLabelForeColor));
    c.saveCommand = makeLabel(
        w, command(QStringLiteral("saveCommand"), {1028, 8752, 699, 200}, texts::kSaveCaption, kBlack));
    c.printCommand = makeLabel(w, command(QStringLiteral("printCommand"), {1696, 8752, 649, 255},
                                          texts::kPrintCaption, kDefaultLabelForeColor));
    LabelDesign find =
        command(QStringLiteral("findCommand"), {2416, 8752, 617, 255}, texts::kFindCaption, kSysWindowText);
    find.transparent = false;
    c.findCommand = makeLabel(w, find);
    c.replaceCommand = makeLabel(w, command(QStringLiteral("replaceCommand"), {3033, 8752, 905, 255},
                                            texts::kReplaceCaption, kSysWindowText));
    c.fontCommand = makeLabel(w, command(QStringLiteral("fontCommand"), {4215, 8752, 632, 200},
                                         texts::kFontCaption, kSysWindowText));
    c.backgroundCommand = makeLabel(w, command(QStringLiteral("backgroundCommand"), {4935, 8752, 584, 255},
                                               texts::kBackgroundCaption, kSysWindowText));
    c.textColourCommand = makeLabel(w, command(QStringLiteral("textColourCommand"), {5553, 8752, 529, 255},
                                               texts::kTextColourCaption, kDefaultLabelForeColor));
    LabelDesign send = command(QStringLiteral("sendCommand"), {6240, 8760, 540, 195}, texts::kSendCaption,
                               kDefaultLabelForeColor);
    send.autoSize = true;
    c.sendCommand = makeLabel(w, send);
    c.exitCommand = makeLabel(w, command(QStringLiteral("exitCommand"), {7197, 8752, 617, 255},
                                         texts::kExitCaption, kSysWindowText));

    // A text box is a window of its own and lies in front of the labels.
    c.editBox = new TextBox(w);
    // The width given here lasts only until onLoad sets kTextBoxWidth.
    c.editBox->moveTwips(565, 30, 5141, 8358);
    c.editBox->setFont(kTextFont);
    c.editBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Every change of text, whether typed or set by code, goes through onTextChanged.
    c.editBox->onChange = [this] { onTextChanged(); };
    c.editBox->onMouseMove = [this](const MouseArgs&) { resetCommandLinks(); };
    w->setTabOrder(c.editBox, c.editBox);

    // Send is left out of this loop; its own handler below marks it blue instead of red.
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

void DiaryEditor::onLoad()
{
    // The editor goes behind, then the main window and both stories windows are brought in front,
    // in that order.
    setZOrder(Stacking::Back);
    MainWindow::instance().setZOrder(Stacking::Front);
    SpanishStoriesWindow::instance().setZOrder(Stacking::Front);
    PortugueseStoriesWindow::instance().setZOrder(Stacking::Front);
    // Each load starts as a new document, with nothing changed and nothing to save.
    documentChanged_ = false;
    isNewDocument_ = true;
    unsavedEdits_ = false;
    services().folders->setCurrentDirectory(services().folders->programFolder());
    moveTwips(10500, 0);
    c().editBox->setWidth(kTextBoxWidth);
}

void DiaryEditor::onUnload()
{
    // Unloading discards the page; unsavedEdits_ is cleared after the text change has run,
    // whatever that change left in it.
    c().editBox->setText(QString());
    unsavedEdits_ = false;
}

void DiaryEditor::onMouseMove(const MouseArgs&)
{
    resetCommandLinks();
}

void DiaryEditor::resetCommandLinks()
{
    DiaryEditorControls& k = c();
    for (Label* label :
         {k.openCommand[0], k.saveCommand, k.printCommand, k.findCommand, k.replaceCommand, k.fontCommand,
          k.backgroundCommand, k.textColourCommand, k.sendCommand, k.exitCommand}) {
        // Unlike the hover loop in buildControls, this reset covers the send label too.
        label->setForeColor(kBlack);
        label->setFontUnderline(false);
    }
}

// Example: a keystroke sets unsavedEdits_ to true, while a setText from writePage sets it to
// false; documentChanged_ becomes true in both cases.
void DiaryEditor::onTextChanged()
{
    documentChanged_ = true;
    // Text another window writes is its own page, not the user's work.
    unsavedEdits_ = !c().editBox->isSettingText();
}

void DiaryEditor::writePage(const QString& text)
{
    c().editBox->setText(text);
}

QString DiaryEditor::page()
{
    return c().editBox->text();
}

bool DiaryEditor::hasSelection()
{
    return c().editBox->selLength() != 0;
}

void DiaryEditor::replaceSelection(const QString& replacement)
{
    c().editBox->setSelText(replacement);
}

bool DiaryEditor::confirmUnsavedEdits()
{
    // An editor that is not loaded, or has had no typing since the last save, has nothing to lose.
    if (!isLoaded() || !unsavedEdits_) {
        return true;
    }
    const Language language = currentLanguage();
    const MessageBoxAnswer answer = services().messageBox->show(
        texts::kUnsavedQuestion[language], kUnsavedQuestionStyle, texts::kTitle[language]);
    if (answer == MessageBoxAnswer::No) {
        return true;
    }
    if (answer == MessageBoxAnswer::Yes) {
        // saveAs sets this flag on a cancelled dialog, a refused disk-change question or a failed
        // write.
        operationCancelled_ = false;
        if (saveAs()) {
            return true;
        }
    }
    // The text stays where the user can see it.
    show();
    return false;
}

void DiaryEditor::onOpenClicked(int index)
{
    Label* label = c().openCommand[std::size_t(index)];
    // The clicked link turns blue without an underline, and stays so until the next reset.
    label->setForeColor(kBlue);
    label->setFontUnderline(false);
    try {
        operationCancelled_ = false;
        // Asked of the document, not of a copy of its text, which may be large.
        const bool ask = isNewDocument_ ? !c().editBox->document()->isEmpty() : documentChanged_;
        // Example: a new document asks only when the box holds text, while an opened file asks
        // after any change since it was opened, writePage text included. An untouched opened file
        // is left without a question.
        if (!ask) {
            openFile();
            return;
        }
        const Language language = currentLanguage();
        const MessageBoxAnswer answer = services().messageBox->show(
            texts::kUnsavedQuestion[language], kUnsavedQuestionStyle, texts::kTitle[language]);
        // A save the user asked for that did not happen (dialog cancelled,
        // overwrite declined, write failed) keeps the text, and no open replaces it.
        if (answer == MessageBoxAnswer::No || (answer == MessageBoxAnswer::Yes && saveAs())) {
            openFile();
        }
    } catch (const std::exception&) {
        // This failure text and its title are single strings, not chosen by language.
        services().messageBox->show(texts::kOpenFailure, kInformation, texts::kOpenFailureTitle);
    }
}

void DiaryEditor::openFile()
{
    // openFile does nothing while operationCancelled_ is set; onOpenClicked clears the flag before
    // it asks anything.
    if (operationCancelled_) {
        return;
    }
    CommonDialog& dialog = c().fileDialog;
    dialog.filter = texts::kFilter[currentLanguage()];
    // A cancelled dialog leaves the page and the current file as they were.
    if (dialog.showOpen() == DialogResult::Cancelled) {
        return;
    }
    const QString path = dialog.fileName;
    setMousePointer(MousePointer::Hourglass);
    std::optional<QByteArray> bytes = services().files->readAll(path);
    // A file that cannot be read leaves the page as it was, rather than empty.
    if (!bytes) {
        setMousePointer(MousePointer::Default);
        showDocumentFailure(false, path);
        return;
    }
    // The identity is taken at open, so that mayOverwrite can later tell whether the file changed
    // on disk since.
    rememberFile(path);
    // The file's bytes go before the document takes its own copy of the text.
    QString text = decodeDiaryDocument(*bytes);
    bytes.reset();
    c().editBox->setDocumentText(std::move(text));
    setMousePointer(MousePointer::Default);
    // After a successful open, the document counts as opened, unchanged and saved.
    currentFile_ = path;
    setDocumentCaption();
    isNewDocument_ = false;
    documentChanged_ = false;
    unsavedEdits_ = false;
}

bool DiaryEditor::saveAs()
{
    CommonDialog& dialog = c().fileDialog;
    dialog.filter = texts::kFilter[currentLanguage()];
    if (dialog.showSave() == DialogResult::Cancelled) {
        operationCancelled_ = true;
        return false;
    }
    const QString path = dialog.fileName;
    // Writing over an existing regular file asks first. OK goes on to the disk-change check, and
    // Cancel stops without setting operationCancelled_.
    if (services().files->isNormalFile(path)) {
        const Language language = currentLanguage();
        if (services().messageBox->show(texts::kOverwriteQuestion[language], kOverwriteQuestionStyle,
                                        texts::kTitle[language]) == MessageBoxAnswer::Cancel) {
            return false;
        }
    }
    if (!mayOverwrite(path)) {
        operationCancelled_ = true;
        return false;
    }
    // currentFile_ takes the new path before the write; the caption follows it only once the write
    // succeeds.
    currentFile_ = path;
    const TextBox& box = *c().editBox;
    // writeText hands the callback the open device, and the box's text goes out piece by piece.
    if (!services().files->writeText(path, [&box](QIODevice& out) { return writeDiaryDocument(box, out); })) {
        operationCancelled_ = true;
        const bool noPlace = services().files->lastWriteProblem() == WriteProblem::NoPlaceForOldText;
        // Only a NoPlaceForOldText problem adds a reason line; any other failure shows just the
        // lead and the path.
        showDocumentFailure(true, path, noPlace ? texts::kNoPlaceForOldText[currentLanguage()] : QString());
        return false;
    }
    // Remembering the file after the write makes the next save compare against this file as it was
    // written.
    rememberFile(path);
    setDocumentCaption();
    // documentChanged_ is left as it was; only unsavedEdits_ marks the document as saved.
    unsavedEdits_ = false;
    return true;
}

void DiaryEditor::showDocumentFailure(bool saving, const QString& path, const QString& reason)
{
    const Language language = currentLanguage();
    const QString& lead = saving ? texts::kSaveFailed[language] : texts::kOpenFailed[language];
    const QString text = lead + QLatin1Char('\n') + path;
    // Example: the message is the lead, a newline and the path, and with a reason it adds one more
    // newline and the reason.
    services().messageBox->show(reason.isEmpty() ? text : text + QLatin1Char('\n') + reason, kInformation,
                                texts::kTitle[language]);
}

void DiaryEditor::rememberFile(const QString& path)
{
    knownFile_ = path;
    knownIdentity_ = services().files->identity(path);
}

bool DiaryEditor::mayOverwrite(const QString& path)
{
    // Only the file last opened or saved is checked; another path, or one whose identity was not
    // known, is written at once.
    if (path != knownFile_ || !knownIdentity_) {
        return true;
    }
    const std::optional<FileIdentity> now = services().files->identity(path);
    // A file that is now gone, or whose identity cannot be read, is overwritten without asking.
    if (!now || *now == *knownIdentity_) {
        return true;
    }
    const Language language = currentLanguage();
    // No is the default button, so pressing Enter keeps the file that is on disk.
    const MessageBoxAnswer answer = services().messageBox->show(
        texts::kChangedOnDiskQuestion[language] + QLatin1Char('\n') + path,
        MessageBoxStyle{MessageBoxButtons::YesNo, MessageBoxIcon::Exclamation, MessageBoxDefault::Second},
        texts::kTitle[language]);
    return answer == MessageBoxAnswer::Yes;
}

void DiaryEditor::setDocumentCaption()
{
    // The title and the path are joined with nothing between them.
    setCaption(texts::kTitle[currentLanguage()] + currentFile_);
}

void DiaryEditor::onSaveClicked()
{
    c().saveCommand->setForeColor(kBlue);
    c().saveCommand->setFontUnderline(false);
    operationCancelled_ = false;
    saveAs();
}

void DiaryEditor::closeEditor()
{
    // Unloading runs onUnload, which empties the text box.
    unload();
}

void DiaryEditor::onExitClicked()
{
    // A Cancel, or a save that fails, leaves the editor open and every other window as it was.
    if (!confirmUnsavedEdits()) {
        return;
    }
    closeEditor();
    MainWindow& main = MainWindow::instance();
    // The find and replace windows are unloaded between the main window's
    // two steps, as the close always did.
    main.hideLessLink();
    FindWindow::instance().unload();
    ReplaceWindow::instance().unload();
    main.returnFromEditor();
    // Both picture windows are hidden after the main window has taken over again.
    HagalazWindow::instance().setVisible(false);
    SoweloWindow::instance().setVisible(false);
}

void DiaryEditor::onFindClicked()
{
    // Find and replace are not shown together from here: each command hides the other window.
    setZOrder(Stacking::Front);
    FindWindow::instance().setZOrder(Stacking::Back);
    FindWindow::instance().show();
    ReplaceWindow::instance().hide();
}

void DiaryEditor::onReplaceClicked()
{
    ReplaceWindow::instance().show();
    FindWindow::instance().hide();
}

void DiaryEditor::closedByDesktop()
{
    // Closed from the desktop, the editor leaves as its "Salir" does, question included.
    onExitClicked();
}

}  // namespace varendil
