/*
 * Drives the diary editor through its command labels using the fixture's dialog, message-box,
 * folder, printer and shell doubles. It checks layout, hover colours, and the open, save, exit,
 * print, font, colour and send commands. The doubles are scripted in advance: d.dialogs->files
 * supplies each file-dialog answer in order, with nullopt for a cancel, and d.messageBox->answers
 * each reply, while shown and opened record what was asked. The question before discarding text
 * depends on hasUnsavedEdits, set by typing or a replacement but not by text a window wrote. Files
 * are written and read in the program folder.
 */
#include <QDir>
#include <QFile>
#include <QTest>

#include "content/language.h"
#include "editor/diary_editor.h"
#include "editor/find_window.h"
#include "editor/replace_window.h"
#include "fixture.h"
#include "main_window/main_window.h"

namespace varendil::testing {
namespace {

using platform::MessageBoxAnswer;
using platform::MessageBoxButtons;
using platform::MessageBoxDefault;
using platform::MessageBoxIcon;
using platform::MessageBoxStyle;

// The save question in each language as the message-box double records it, read through .es or
// .pt.
const PerLanguage<QString> kQuestion{
    QStringLiteral("Este documento ha cambiado\n¿Desea guardar los cambios?"),
    QStringLiteral("O documento tem mudado\n¿Deseja guardar os cambios?")};

class EditorTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        enterProgram();
        // Each test picks its language; Portuguese unless it says otherwise.
        setLanguage(Language::Portuguese);
        // Cleared after entering so questionsShown and shown.size() count only the test's own
        // boxes.
        d.messageBox->shown.clear();
        editor().show();
    }

    DiaryEditor& editor() { return DiaryEditor::instance(); }
    platform::TextBox* text() { return editor().c().editBox; }
    void clickLabel(platform::Label* label) { click(editor().window(), centreOf(label)); }
    // Keys for plain letters; the rest as a paste would put it.
    void type(const QString& typed)
    {
        // Keys are sent only when every character is ASCII; other text goes in as a paste, and
        // CancelToTheQuestionChangesNothing shows that path also counts as typed.
        bool ascii = true;
        for (const QChar ch : typed) {
            ascii = ascii && ch.unicode() < 0x80;
        }
        if (ascii) {
            QTest::keyClicks(text(), typed);
        } else {
            text()->insertPlainText(typed);
        }
    }
    QString path(const QString& name) const { return QDir(programDir.path()).filePath(name); }
    void writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray readFile(const QString& name)
    {
        QFile file(path(name));
        // A missing file reads as the marker "<missing>", so a comparison fails with a readable
        // value rather than an empty array.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // Opens a file through "Abrir" on an editor that does not ask.
    void openDocument(const QString& name)
    {
        // Queues the path as the next file-dialog answer; if the editor asks first, the caller
        // must queue a message-box answer too.
        d.dialogs->files.push_back(path(name));
        clickLabel(editor().c().openCommand[0]);
    }
    int questionsShown()
    {
        // Counts only boxes with Yes/No/Cancel buttons, the save question; error boxes and the
        // OK/Cancel overwrite box are left out.
        int n = 0;
        for (const auto& box : d.messageBox->shown) {
            n += box.style == MessageBoxStyle{.buttons = MessageBoxButtons::YesNoCancel} ? 1 : 0;
        }
        return n;
    }
};

TEST_F(EditorTest, LoadPlacesTheWindowAndSetsTheFlags)
{
    EXPECT_EQ(editor().leftTwips(), 10500);
    EXPECT_EQ(editor().topTwips(), 0);
    EXPECT_EQ(editor().widthTwips(), 10995);
    EXPECT_EQ(editor().heightTwips(), 11520);
    EXPECT_EQ(editor().caption(), QStringLiteral("Diario de Varendil con Runas"));
    EXPECT_EQ(text()->widthTwips(), 9253);
    EXPECT_TRUE(editor().isNewDocument());
    EXPECT_FALSE(editor().documentChanged());
    EXPECT_TRUE(text()->text().isEmpty());
    // Loading the editor sets the current folder to the program folder.
    EXPECT_EQ(QDir(d.folders->currentDirectory()), QDir(programFolder()));
    // The file dialog reports a cancel as an error; the print dialog does not.
    EXPECT_TRUE(editor().c().fileDialog.cancelError);
    EXPECT_FALSE(editor().c().printDialog.cancelError);
}

TEST_F(EditorTest, CommandLabelsTurnRedOnHoverAndEnviarBlue)
{
    auto& k = editor().c();
    moveTo(editor().window(), centreOf(k.printCommand));
    EXPECT_EQ(k.printCommand->foreColor(), platform::kRed);
    EXPECT_TRUE(k.printCommand->fontUnderline());
    moveTo(editor().window(), centreOf(k.sendCommand));
    EXPECT_EQ(k.sendCommand->foreColor(), platform::kBlue);
    EXPECT_TRUE(k.sendCommand->fontUnderline());
    // Moving to a spot clear of every label sets all of them back to black without underline.
    moveTo(editor().window(), twipsPoint(9500, 10500));
    for (platform::Label* label :
         {k.openCommand[0], k.saveCommand, k.printCommand, k.findCommand, k.replaceCommand, k.fontCommand,
          k.backgroundCommand, k.textColourCommand, k.sendCommand, k.exitCommand}) {
        EXPECT_EQ(label->foreColor(), platform::kBlack);
        EXPECT_FALSE(label->fontUnderline());
    }
}

// "Abrir": when it asks before opening.
struct AskCase {
    // One Abrir case: prepare puts the editor in a state, and asks says whether the save question
    // must follow.
    const char* name;
    void (*prepare)(platform::doubles::Doubles&, platform::TextBox*);
    bool asks;
};

class AbrirDecision : public EditorTest, public ::testing::WithParamInterface<AskCase> {
public:
    static void typedText(platform::doubles::Doubles&, platform::TextBox* box)
    {
        QTest::keyClicks(box, QStringLiteral("x"));
    }
};

TEST_P(AbrirDecision, AsksExactlyWhenTheTableSays)
{
    // The file to open afterwards; its contents ending in CR LF confirm the open went ahead in
    // every case.
    writeFile(QStringLiteral("a.Vrdn"), "guardado\r\n");
    GetParam().prepare(d, text());
    d.messageBox->shown.clear();
    d.dialogs->opened.clear();
    // No lets the open go on in the cases that ask; the setups queue their own answers before
    // these.
    d.messageBox->answers.push_back(MessageBoxAnswer::No);
    d.dialogs->files.push_back(path(QStringLiteral("a.Vrdn")));
    clickLabel(editor().c().openCommand[0]);
    EXPECT_EQ(questionsShown(), GetParam().asks ? 1 : 0);
    // Exactly one dialog is recorded because any dialog a setup opened was cleared above.
    ASSERT_EQ(d.dialogs->opened.size(), 1U);
    EXPECT_EQ(text()->text(), QStringLiteral("guardado\r\n"));
}

INSTANTIATE_TEST_SUITE_P(
    Table, AbrirDecision,
    ::testing::Values(AskCase{"newAndEmpty", [](platform::doubles::Doubles&, platform::TextBox*) {}, false},
                      AskCase{"newWithTextFromAnotherWindow",
                              [](platform::doubles::Doubles&, platform::TextBox* box) {
                                  // Text set by code, not typed: the new document still asks
                                  // because it is not empty.
                                  box->setText(QStringLiteral("página"));
                              },
                              true},
                      AskCase{"newWithTypedText", &AbrirDecision::typedText, true},
                      AskCase{"openedAndUnchanged",
                              [](platform::doubles::Doubles& dd, platform::TextBox*) {
                                  dd.dialogs->files.push_back(
                                      QDir(dd.folders->programFolder()).filePath(QStringLiteral("a.Vrdn")));
                                  // Opening the saved file leaves nothing typed, so no question
                                  // follows.
                                  DiaryEditor::instance().onOpenClicked(0);
                              },
                              false},
                      AskCase{"openedThenTyped",
                              [](platform::doubles::Doubles& dd, platform::TextBox* box) {
                                  dd.dialogs->files.push_back(
                                      QDir(dd.folders->programFolder()).filePath(QStringLiteral("a.Vrdn")));
                                  DiaryEditor::instance().onOpenClicked(0);
                                  QTest::keyClicks(box, QStringLiteral("x"));
                              },
                              true},
                      AskCase{"newTextSavedIsStillAsked",
                              [](platform::doubles::Doubles& dd, platform::TextBox* box) {
                                  box->setText(QStringLiteral("hoja"));
                                  dd.dialogs->files.push_back(
                                      QDir(dd.folders->programFolder()).filePath(QStringLiteral("b.Vrdn")));
                                  // Saving a new document leaves it new, so Abrir still asks
                                  // though its text is on disk.
                                  DiaryEditor::instance().onSaveClicked();
                              },
                              true}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(EditorTest, CancelToTheQuestionChangesNothing)
{
    type(QStringLiteral("mío"));
    d.messageBox->answers.push_back(MessageBoxAnswer::Cancel);
    clickLabel(editor().c().openCommand[0]);
    ASSERT_EQ(d.messageBox->shown.size(), 1U);
    EXPECT_EQ(d.messageBox->shown[0].text, kQuestion.pt);
    EXPECT_EQ(d.messageBox->shown[0].title, QStringLiteral("Varendil com Runas"));
    EXPECT_TRUE(d.dialogs->opened.empty());
    EXPECT_EQ(text()->text(), QStringLiteral("mío"));
    EXPECT_TRUE(editor().hasUnsavedEdits());
}

TEST_F(EditorTest, YesThenCancelledSaveDialogDoesNotOpen)
{
    setLanguage(Language::Spanish);
    type(QStringLiteral("mío"));
    d.messageBox->answers.push_back(MessageBoxAnswer::Yes);
    // nullopt cancels the save dialog, and the open dialog is then never shown, so opened holds
    // only the save one.
    d.dialogs->files.push_back(std::nullopt);
    clickLabel(editor().c().openCommand[0]);
    EXPECT_EQ(d.messageBox->shown.at(0).text, kQuestion.es);
    EXPECT_EQ(d.dialogs->opened.size(), 1U);
    EXPECT_TRUE(editor().operationCancelled());
    EXPECT_EQ(text()->text(), QStringLiteral("mío"));
    // A cancelled dialog is the user's choice, not a failure to report.
    EXPECT_EQ(d.messageBox->shown.size(), 1U);
}

// The open used to go on after the overwrite was declined, and the file picked
// there replaced the typed text, which had never been saved.
TEST_F(EditorTest, DeclinedOverwriteNoLongerLetsTheOpenReplaceTheTypedText)
{
    writeFile(QStringLiteral("viejo.Vrdn"), "viejo\r\n");
    type(QStringLiteral("mío"));
    // Yes to the question, then Cancel to the overwrite box; the second file answer is for an open
    // dialog that must not appear.
    d.messageBox->answers = {MessageBoxAnswer::Yes, MessageBoxAnswer::Cancel};
    d.dialogs->files = {path(QStringLiteral("viejo.Vrdn")), path(QStringLiteral("viejo.Vrdn"))};
    clickLabel(editor().c().openCommand[0]);
    ASSERT_EQ(d.messageBox->shown.size(), 2U);
    EXPECT_EQ(d.messageBox->shown[1].text, QStringLiteral("Deseja trocar o arquivo Existente?"));
    // The overwrite box offers OK and Cancel, with the second, Cancel, as default.
    EXPECT_EQ(d.messageBox->shown[1].style, (MessageBoxStyle{.buttons = MessageBoxButtons::OkCancel,
                                                             .defaultButton = MessageBoxDefault::Second}));
    EXPECT_EQ(d.dialogs->opened.size(), 1U);
    EXPECT_EQ(readFile(QStringLiteral("viejo.Vrdn")), QByteArray("viejo\r\n"));
    EXPECT_EQ(text()->text(), QStringLiteral("mío"));
    EXPECT_TRUE(editor().hasUnsavedEdits());
    EXPECT_TRUE(editor().currentFile().isEmpty());
}

TEST_F(EditorTest, YesSavesThenOpens)
{
    writeFile(QStringLiteral("otro.txt"), "otro");
    type(QStringLiteral("mío"));
    d.messageBox->answers.push_back(MessageBoxAnswer::Yes);
    // The first answer names the save target, the second the file to open.
    d.dialogs->files = {path(QStringLiteral("nuevo.Vrdn")), path(QStringLiteral("otro.txt"))};
    clickLabel(editor().c().openCommand[0]);
    EXPECT_EQ(readFile(QStringLiteral("nuevo.Vrdn")), QByteArray("mío\r\n"));
    EXPECT_EQ(text()->text(), QStringLiteral("otro\r\n"));
    // After a load the caption is the title followed directly by the file's path, with nothing
    // between.
    EXPECT_EQ(editor().caption(), QStringLiteral("Varendil com Runas") + path(QStringLiteral("otro.txt")));
    EXPECT_FALSE(editor().isNewDocument());
    EXPECT_FALSE(editor().documentChanged());
    EXPECT_FALSE(editor().hasUnsavedEdits());
}

TEST_F(EditorTest, SaveThenOpenGivesOneMoreCrLfAndUtf8OnDisk)
{
    setLanguage(Language::Spanish);
    type(QStringLiteral("ᚠ canción"));
    d.dialogs->files.push_back(path(QStringLiteral("d.Vrdn")));
    clickLabel(editor().c().saveCommand);
    EXPECT_EQ(readFile(QStringLiteral("d.Vrdn")), QStringLiteral("ᚠ canción\r\n").toUtf8());
    EXPECT_EQ(editor().caption(), QStringLiteral("Varendil con Runas") + path(QStringLiteral("d.Vrdn")));
    EXPECT_EQ(editor().c().saveCommand->foreColor(), platform::kBlue);
    // A save clears neither flag.
    EXPECT_TRUE(editor().isNewDocument());
    EXPECT_TRUE(editor().documentChanged());
    // No is queued because the document is still new and changed, so it asks before the open.
    d.messageBox->answers.push_back(MessageBoxAnswer::No);
    openDocument(QStringLiteral("d.Vrdn"));
    EXPECT_EQ(text()->text(), QStringLiteral("ᚠ canción\r\n"));
}

TEST_F(EditorTest, EmptyTextSavesAsOneCrLf)
{
    d.dialogs->files.push_back(path(QStringLiteral("e.Vrdn")));
    editor().onSaveClicked();
    EXPECT_EQ(readFile(QStringLiteral("e.Vrdn")), QByteArray("\r\n"));
    openDocument(QStringLiteral("e.Vrdn"));
    EXPECT_EQ(text()->text(), QStringLiteral("\r\n"));
}

TEST_F(EditorTest, LoneCrAndLoneLfFilesShowLineBreaksAndSaveWithCrLf)
{
    writeFile(QStringLiteral("mac.txt"), "uno\rdos");
    openDocument(QStringLiteral("mac.txt"));
    EXPECT_EQ(text()->text(), QStringLiteral("uno\r\ndos\r\n"));

    writeFile(QStringLiteral("linux.txt"), "uno\ndos\n");
    openDocument(QStringLiteral("linux.txt"));
    // Each lone LF ends a paragraph, so toPlainText shows three line ends; text() writes each as
    // CR LF, and the save adds one more at the end.
    EXPECT_EQ(text()->toPlainText(), QStringLiteral("uno\ndos\n\n"));
    EXPECT_EQ(text()->text(), QStringLiteral("uno\r\ndos\r\n\r\n"));
    d.dialogs->files.push_back(path(QStringLiteral("linux.txt")));
    editor().onSaveClicked();
    EXPECT_EQ(readFile(QStringLiteral("linux.txt")), QByteArray("uno\r\ndos\r\n\r\n\r\n"));
}

TEST_F(EditorTest, OddFilesOpenWithoutACrash)
{
    QByteArray binary;
    for (int k = 0; k < 4096; ++k) {
        // The multiplier 37 is odd, so the first 256 bytes take every value once before the cycle
        // repeats.
        binary.append(char((k * 37) & 0xFF));
    }
    writeFile(QStringLiteral("bin.dat"), binary);
    openDocument(QStringLiteral("bin.dat"));
    EXPECT_FALSE(text()->text().isEmpty());
    writeFile(QStringLiteral("vacio.txt"), QByteArray());
    openDocument(QStringLiteral("vacio.txt"));
    // An empty file gives empty text, with no CR LF added.
    EXPECT_TRUE(text()->text().isEmpty());
}

TEST_F(EditorTest, CancelledOpenDialogChangesNothing)
{
    d.dialogs->files.push_back(std::nullopt);
    clickLabel(editor().c().openCommand[0]);
    EXPECT_EQ(editor().caption(), QStringLiteral("Diario de Varendil con Runas"));
    EXPECT_TRUE(editor().isNewDocument());
    EXPECT_TRUE(d.messageBox->shown.empty());
}

TEST_F(EditorTest, FailedOpenKeepsTheTextAndSaysSo)
{
    text()->setText(QStringLiteral("mi página"));
    // A missing path and a folder both fail to open; the folder is made again on each pass, and
    // making an existing folder simply fails.
    for (const QString& name : {QStringLiteral("no-existe.Vrdn"), QStringLiteral("carpeta")}) {
        QDir(programFolder()).mkdir(QStringLiteral("carpeta"));
        d.messageBox->shown.clear();
        // The new non-empty document asks first; No lets the open go on to its failure, the second
        // box.
        d.messageBox->answers.push_back(MessageBoxAnswer::No);
        d.dialogs->files.push_back(path(name));
        clickLabel(editor().c().openCommand[0]);
        ASSERT_EQ(d.messageBox->shown.size(), 2U) << name.toStdString();
        EXPECT_EQ(d.messageBox->shown[1].text,
                  QStringLiteral("Não foi possível abrir o documento:\n") + path(name));
        EXPECT_EQ(d.messageBox->shown[1].style, MessageBoxStyle{.icon = MessageBoxIcon::Information});
        EXPECT_EQ(d.messageBox->shown[1].title, QStringLiteral("Varendil com Runas"));
        EXPECT_EQ(text()->text(), QStringLiteral("mi página"));
        EXPECT_EQ(editor().caption(), QStringLiteral("Diario de Varendil con Runas"));
        EXPECT_TRUE(editor().currentFile().isEmpty());
        EXPECT_TRUE(editor().isNewDocument());
    }
}

TEST_F(EditorTest, FailedSaveSaysSoAndStopsTheOpen)
{
    setLanguage(Language::Spanish);
    type(QStringLiteral("mío"));
    // A path under folders that do not exist, so the write fails.
    const QString nowhere = path(QStringLiteral("no/hay/carpeta.Vrdn"));
    d.messageBox->answers.push_back(MessageBoxAnswer::Yes);
    d.dialogs->files.push_back(nowhere);
    clickLabel(editor().c().openCommand[0]);
    ASSERT_EQ(d.messageBox->shown.size(), 2U);
    EXPECT_EQ(d.messageBox->shown[1].text, QStringLiteral("No se pudo guardar el documento:\n") + nowhere);
    EXPECT_EQ(d.messageBox->shown[1].style, MessageBoxStyle{.icon = MessageBoxIcon::Information});
    EXPECT_EQ(d.messageBox->shown[1].title, QStringLiteral("Varendil con Runas"));
    EXPECT_TRUE(editor().operationCancelled());
    // Only the save dialog was opened: the failed save stops the open.
    EXPECT_EQ(d.dialogs->opened.size(), 1U);
    EXPECT_EQ(text()->text(), QStringLiteral("mío"));
    EXPECT_EQ(editor().caption(), QStringLiteral("Diario de Varendil con Runas"));
    EXPECT_TRUE(editor().hasUnsavedEdits());
}

TEST_F(EditorTest, FileDialogsOfferTheFilterOfTheLanguage)
{
    // Each command takes the filter of the language active when it runs, so the switch between
    // them shows in the two records.
    d.dialogs->files.push_back(std::nullopt);
    editor().onOpenClicked(0);
    setLanguage(Language::Spanish);
    d.dialogs->files.push_back(std::nullopt);
    editor().onSaveClicked();
    ASSERT_EQ(d.dialogs->opened.size(), 2U);
    EXPECT_EQ(d.dialogs->opened[0].filter,
              QStringLiteral("Arquivos do Varendil (*.Vrdn)|*.Vrdn|Arquivos de texto(*.txt)|*.txt|Todos os "
                             "arquivos (*.*)|*.*"));
    EXPECT_EQ(d.dialogs->opened[1].filter,
              QStringLiteral("Archivos de Varendil (*.Vrdn)|*.Vrdn|Archivos de texto(*.txt)|*.txt|Todos los "
                             "archivos (*.*)|*.*"));
}

// "Salir": asks only when the user typed.
TEST_F(EditorTest, SalirWithoutTypingClosesWithoutAQuestion)
{
    MainWindow::instance().edit();
    FindWindow::instance().load();
    ReplaceWindow::instance().load();
    // Made visible so the exit can be seen hiding it again.
    MainWindow::instance().c().lessCommand->setVisible(true);
    clickLabel(editor().c().exitCommand);
    EXPECT_TRUE(d.messageBox->shown.empty());
    EXPECT_FALSE(editor().isLoaded());
    EXPECT_FALSE(FindWindow::instance().isLoaded());
    // Closing the editor also unloads the find and replace windows.
    EXPECT_FALSE(ReplaceWindow::instance().isLoaded());
    MainWindowControls& k = MainWindow::instance().c();
    EXPECT_FALSE(k.lessCommand->visible());
    EXPECT_TRUE(k.diaryCommand->visible());
    EXPECT_TRUE(k.storiesCommand->visible());
    EXPECT_TRUE(k.exitCommand->visible());
}

// What the save dialog and the overwrite question are answered after "Sí".
enum class SaveAnswer { None, CancelInDialog, NewFile, OverwriteDeclined, WriteFails };

// answer is the reply to the save question, save how the save after Yes goes, and closes whether
// the editor ends unloaded.
struct SalirCase {
    const char* name;
    MessageBoxAnswer answer;
    SaveAnswer save;
    bool closes;
};

class SalirAfterTyping : public EditorTest, public ::testing::WithParamInterface<SalirCase> {};

TEST_P(SalirAfterTyping, AsksAndFollowsTheAnswer)
{
    writeFile(QStringLiteral("viejo.Vrdn"), "viejo\r\n");
    type(QStringLiteral("mis palabras"));
    d.messageBox->answers.push_back(GetParam().answer);
    switch (GetParam().save) {
        case SaveAnswer::None:
        // Both queue a cancel, so any save dialog that does open closes without writing.
        case SaveAnswer::CancelInDialog:
            d.dialogs->files.push_back(std::nullopt);
            break;
        case SaveAnswer::NewFile:
            d.dialogs->files.push_back(path(QStringLiteral("s.Vrdn")));
            break;
        case SaveAnswer::OverwriteDeclined:
            d.dialogs->files.push_back(path(QStringLiteral("viejo.Vrdn")));
            // The existing file is picked, then Cancel declines the overwrite.
            d.messageBox->answers.push_back(MessageBoxAnswer::Cancel);
            break;
        case SaveAnswer::WriteFails:
            d.dialogs->files.push_back(path(QStringLiteral("no/hay/s.Vrdn")));
            break;
    }
    clickLabel(editor().c().exitCommand);
    EXPECT_EQ(questionsShown(), 1);
    EXPECT_EQ(!editor().isLoaded(), GetParam().closes);
    if (!GetParam().closes) {
        EXPECT_EQ(text()->text(), QStringLiteral("mis palabras"));
        EXPECT_TRUE(editor().visible());
        EXPECT_TRUE(editor().hasUnsavedEdits());
    }
    // In every case the existing file keeps its contents.
    EXPECT_EQ(readFile(QStringLiteral("viejo.Vrdn")), QByteArray("viejo\r\n"));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, SalirAfterTyping,
    ::testing::Values(
        SalirCase{"no", MessageBoxAnswer::No, SaveAnswer::None, true},
        SalirCase{"cancel", MessageBoxAnswer::Cancel, SaveAnswer::None, false},
        SalirCase{"yesAndSaved", MessageBoxAnswer::Yes, SaveAnswer::NewFile, true},
        SalirCase{"yesThenCancelledSave", MessageBoxAnswer::Yes, SaveAnswer::CancelInDialog, false},
        SalirCase{"yesThenDeclinedOverwrite", MessageBoxAnswer::Yes, SaveAnswer::OverwriteDeclined, false},
        SalirCase{"yesThenFailedSave", MessageBoxAnswer::Yes, SaveAnswer::WriteFails, false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(EditorTest, DesktopCloseAsksBeforeDroppingTypedText)
{
    type(QStringLiteral("mis palabras"));
    d.messageBox->answers.push_back(MessageBoxAnswer::Cancel);
    // Closing the window itself goes through the same question as Salir.
    editor().window()->close();
    EXPECT_EQ(questionsShown(), 1);
    EXPECT_TRUE(editor().isLoaded());
    EXPECT_EQ(text()->text(), QStringLiteral("mis palabras"));
    d.messageBox->answers.push_back(MessageBoxAnswer::No);
    editor().window()->close();
    EXPECT_FALSE(editor().isLoaded());
}

TEST_F(EditorTest, ConfirmNeverLoadsAnUnloadedEditor)
{
    editor().unload();
    // With the editor unloaded there is nothing to lose, so the answer is true, with no box and no
    // load.
    EXPECT_TRUE(editor().confirmUnsavedEdits());
    EXPECT_FALSE(editor().isLoaded());
    EXPECT_TRUE(d.messageBox->shown.empty());
}

TEST_F(EditorTest, ReplacementCountsAsTheUsersEdit)
{
    text()->setText(QStringLiteral("una runa"));
    // setText alone is not an edit; the replace window's change is.
    EXPECT_FALSE(editor().hasUnsavedEdits());
    ReplaceWindow& replace = ReplaceWindow::instance();
    replace.c().findText->setText(QStringLiteral("runa"));
    replace.c().replaceText->setText(QStringLiteral("piedra"));
    replace.onReplaceClicked();
    EXPECT_EQ(text()->text(), QStringLiteral("una piedra"));
    EXPECT_TRUE(editor().hasUnsavedEdits());
}

// Print, font, colours and send.
TEST_F(EditorTest, PrintOnlyAfterOkInThePrinterDialog)
{
    text()->setText(QStringLiteral("hoja"));
    // false makes the printer dialog cancel, so nothing prints.
    d.dialogs->printers.push_back(false);
    clickLabel(editor().c().printCommand);
    EXPECT_TRUE(d.printer->printed.empty());
    EXPECT_EQ(editor().c().printDialog.dialogTitle, QStringLiteral("Imprimir"));
    // The dialog's title and flags are set even when the user cancels.
    EXPECT_EQ(editor().c().printDialog.flags, 0x140008);
    d.dialogs->printers.push_back(true);
    clickLabel(editor().c().printCommand);
    ASSERT_EQ(d.printer->printed.size(), 1U);
    EXPECT_EQ(d.printer->printed[0], QStringLiteral("hoja"));
}

TEST_F(EditorTest, CancelledColourLeavesRedInTheSharedDialogAndAFontCancelPaintsTheTextRed)
{
    auto& k = editor().c();
    const platform::OleColor before = k.editBox->backColor();
    d.dialogs->colors.push_back(std::nullopt);
    clickLabel(k.backgroundCommand);
    EXPECT_EQ(k.editBox->backColor(), before);
    // The colour and font commands share the fileDialog state: a cancelled colour leaves its
    // colour red, and the font command then gives that colour to the text even when cancelled.
    EXPECT_EQ(k.fileDialog.color, platform::kRed);
    d.dialogs->fonts.push_back(false);
    clickLabel(k.fontCommand);
    EXPECT_EQ(k.editBox->foreColor(), platform::kRed);
    EXPECT_EQ(k.fileDialog.flags, 0x103);
}

TEST_F(EditorTest, BackgroundPickedThenFontCancelledGivesTheTextTheBackgroundColour)
{
    auto& k = editor().c();
    d.dialogs->colors.push_back(0x00FF00);
    clickLabel(k.backgroundCommand);
    EXPECT_EQ(k.editBox->backColor(), 0x00FF00U);
    d.dialogs->fonts.push_back(false);
    clickLabel(k.fontCommand);
    // The cancelled font still copies the shared colour, here the background just picked, to the
    // text.
    EXPECT_EQ(k.editBox->foreColor(), 0x00FF00U);
}

TEST_F(EditorTest, LetrasSetsTheTextColour)
{
    auto& k = editor().c();
    d.dialogs->colors.push_back(0x123456);
    clickLabel(k.textColourCommand);
    EXPECT_EQ(k.editBox->foreColor(), 0x123456U);
    EXPECT_EQ(k.fileDialog.color, 0x123456U);
}

TEST_F(EditorTest, FirstFontCancelKeepsTheTextBoxFaceAndCopiesItBack)
{
    auto& k = editor().c();
    d.dialogs->fonts.push_back(false);
    clickLabel(k.fontCommand);
    // A first cancel, with no colour picked before, keeps the face and size and copies them and
    // black back to the shared state.
    EXPECT_EQ(k.editBox->fontSpec().name, QStringLiteral("Segoe Print"));
    EXPECT_EQ(k.editBox->fontSpec().size, 12);
    EXPECT_EQ(k.editBox->foreColor(), platform::kBlack);
    EXPECT_EQ(k.fileDialog.fontName, QStringLiteral("Segoe Print"));
    EXPECT_EQ(k.fileDialog.fontSize, 12);
    EXPECT_EQ(k.fileDialog.color, platform::kBlack);
    // A new face is not an edit of the text.
    EXPECT_FALSE(editor().hasUnsavedEdits());
}

TEST_F(EditorTest, EnviarOpensTheShippedCompanionDocumentByItsFullPath)
{
    clickLabel(editor().c().sendCommand);
    // Without the companion file in the program folder nothing is opened.
    EXPECT_TRUE(d.shell->opened.empty());
    writeFile(QStringLiteral("Varendil con Runas.mht"), "MIME-Version: 1.0\r\n");
    clickLabel(editor().c().sendCommand);
    ASSERT_EQ(d.shell->opened.size(), 1U);
    EXPECT_EQ(d.shell->opened[0], path(QStringLiteral("Varendil con Runas.mht")));
}

}  // namespace
}  // namespace varendil::testing

namespace varendil::testing {
namespace {

// The text box counts a line end as CR LF in every position it reports or takes.
TEST_F(EditorTest, SelectionPositionsCountLineEndsAsCrLf)
{
    // Offsets count each CR LF as two: a 0, b 1, CR LF at 2–3, cd 4–5, CR LF at 6–7 and 8–9, ef
    // 10–11, 12 in all.
    text()->setText(QStringLiteral("ab\r\ncd\r\n\r\nef"));
    struct Row {
        int start;
        int length;
        int gotStart;
        const char* selected;
    };
    // Start 3, inside a CR LF, moves back to 2 and the selection covers the pair; a start of 50
    // lands at 12 with nothing selected; -4 becomes 0; a length past the end stops at the end.
    const Row rows[] = {
        {0, 2, 0, "ab"},     {2, 2, 2, "\r\n"}, {4, 2, 4, "cd"}, {3, 3, 2, "\r\nc"},
        {8, 4, 8, "\r\nef"}, {10, 9, 10, "ef"}, {50, 3, 12, ""}, {-4, 1, 0, "a"},
    };
    for (const Row& row : rows) {
        text()->setSelStart(row.start);
        text()->setSelLength(row.length);
        EXPECT_EQ(text()->selStart(), row.gotStart) << row.start;
        EXPECT_EQ(text()->selText(), QString::fromUtf8(row.selected)) << row.start;
        EXPECT_EQ(text()->selLength(), int(QString::fromUtf8(row.selected).size())) << row.start;
    }
}

TEST_F(EditorTest, NonBreakingBlanksSurviveTheText)
{
    // U+00A0 must come back as itself, not as a plain space.
    text()->setText(QStringLiteral("a\u00A0b"));
    EXPECT_EQ(text()->text(), QStringLiteral("a\u00A0b"));
}

}  // namespace
}  // namespace varendil::testing
