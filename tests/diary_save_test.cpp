/*
 * Tests how the diary editor saves over a file on disk. The tests drive the editor singleton
 * through its open and save handlers. Fixture doubles supply queued dialog paths and message box
 * answers, and they record every box shown. Each helper queues what the double needs, such as a
 * path or an Ok for the overwrite confirmation, and then calls the handler, so each test prepares
 * the doubles before it clicks. The cases cover a file changed by another program since the open
 * or the last save, a file left as the editor wrote it, a save that must write in place with
 * nowhere to keep the old text, and a UTF-16 file saved back as UTF-8.
 */
#include <sys/stat.h>

#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QTest>

#include "content/language.h"
#include "editor/diary_editor.h"
#include "fixture.h"

namespace varendil::testing {
namespace {

using platform::MessageBoxAnswer;

class DiarySaveTest : public ProgramTest {
protected:
    // Each test starts inside the program, in Portuguese, with no boxes recorded and the editor
    // visible, so counts of shown boxes begin at zero.
    void SetUp() override
    {
        ProgramTest::SetUp();
        enterProgram();
        setLanguage(Language::Portuguese);
        d.messageBox->shown.clear();
        editor().show();
    }
    DiaryEditor& editor() { return DiaryEditor::instance(); }
    QString path(const QString& name) const { return QDir(programDir.path()).filePath(name); }
    // The file is truncated by default; pass QIODevice::Append to add bytes after what is there,
    // as the outside-change test does.
    void writeFile(const QString& name, const QByteArray& bytes,
                   QIODevice::OpenMode mode = QIODevice::WriteOnly)
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(mode));
        file.write(bytes);
    }
    QByteArray readFile(const QString& name)
    {
        QFile file(path(name));
        // Returns "<missing>" instead of an empty array when the file cannot be opened, so a
        // vanished file fails every content comparison, including one against empty content.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    void open(const QString& name)
    {
        // The dialog double hands this path to the open handler in place of a file the user would
        // choose.
        d.dialogs->files.push_back(path(name));
        editor().onOpenClicked(0);
    }
    // "Guardar" over the same file, confirming the overwrite.
    void saveOver(const QString& name)
    {
        d.dialogs->files.push_back(path(name));
        // Pushed to the front so this Ok answers the overwrite confirmation, the first box the
        // save shows, even when other answers are already queued.
        d.messageBox->answers.push_front(MessageBoxAnswer::Ok);
        editor().onSaveClicked();
    }
    std::vector<QString> texts() const
    {
        std::vector<QString> shown;
        for (const auto& box : d.messageBox->shown) {
            shown.push_back(box.text);
        }
        return shown;
    }
};

// Indexed by Language in the checks; the expected box text is this message followed directly by
// the document's path, with the message's final newline separating the two.
const PerLanguage<QString> kChanged{
    QStringLiteral("Este archivo ha cambiado en el disco desde que se abrió o se guardó aquí.\n"
                   "¿Desea reemplazarlo con este texto?\n"),
    QStringLiteral("Este arquivo mudou no disco desde que foi aberto ou salvo aqui.\n"
                   "Deseja substituí-lo por este texto?\n")};

struct OutsideChangeCase {
    const char* name;
    Language language;
    // Whether the editor's own save comes between the open and the change.
    bool savedBeforeTheChange;
    MessageBoxAnswer answer;
};

// Runs the same test once for each OutsideChangeCase row instantiated below.
class OutsideChange : public DiarySaveTest, public ::testing::WithParamInterface<OutsideChangeCase> {};

// A line another program added after the open was lost at the next save, without a word.
TEST_P(OutsideChange, IsAskedAboutBeforeTheSaveOverwritesIt)
{
    setLanguage(GetParam().language);
    writeFile(QStringLiteral("diario.Vrdn"), "mi día\r\n");
    open(QStringLiteral("diario.Vrdn"));
    if (GetParam().savedBeforeTheChange) {
        saveOver(QStringLiteral("diario.Vrdn"));
    }
    writeFile(QStringLiteral("diario.Vrdn"), "línea de otro programa\r\n", QIODevice::Append);
    // Kept so the No cases can show that the save left the other program's line in place.
    const QByteArray onDisk = readFile(QStringLiteral("diario.Vrdn"));
    // Cleared here so the earlier open and the optional save add nothing to the count of two
    // checked below.
    d.messageBox->shown.clear();
    // The first answer goes to the overwrite confirmation and the second to the changed-file
    // question, which is why the question is shown[1].
    d.messageBox->answers = {MessageBoxAnswer::Ok, GetParam().answer};
    d.dialogs->files.push_back(path(QStringLiteral("diario.Vrdn")));
    editor().onSaveClicked();

    ASSERT_EQ(d.messageBox->shown.size(), 2U);
    const auto& question = d.messageBox->shown[1];
    EXPECT_EQ(question.text, kChanged[GetParam().language] + path(QStringLiteral("diario.Vrdn")));
    // Yes and No buttons, with the second one, No, as the default.
    EXPECT_EQ(question.style, (platform::MessageBoxStyle{platform::MessageBoxButtons::YesNo,
                                                         platform::MessageBoxIcon::Exclamation,
                                                         platform::MessageBoxDefault::Second}));
    // The expected bytes on Yes are the same whether or not a save came first, because each save
    // writes the box's text afresh rather than adding to the file.
    if (GetParam().answer == MessageBoxAnswer::Yes) {
        // The text box's text and the one CR LF every save adds.
        EXPECT_EQ(readFile(QStringLiteral("diario.Vrdn")), QByteArray("mi día\r\n\r\n"));
    } else {
        EXPECT_EQ(readFile(QStringLiteral("diario.Vrdn")), onDisk);
        // On No the save ends as cancelled, which the editor reports through operationCancelled.
        EXPECT_TRUE(editor().operationCancelled());
    }
}

// The four rows cross savedBeforeTheChange with both answers and alternate the two languages; the
// lambda turns each row's name into the test name suffix.
INSTANTIATE_TEST_SUITE_P(
    Editor, OutsideChange,
    ::testing::Values(
        OutsideChangeCase{"sinceTheOpenNoKeepsIt", Language::Spanish, false, MessageBoxAnswer::No},
        OutsideChangeCase{"sinceTheOpenYesOverwrites", Language::Portuguese, false, MessageBoxAnswer::Yes},
        OutsideChangeCase{"sinceTheLastSaveNoKeepsIt", Language::Portuguese, true, MessageBoxAnswer::No},
        OutsideChangeCase{"sinceTheLastSaveYesOverwrites", Language::Spanish, true, MessageBoxAnswer::Yes}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(DiarySaveTest, AFileAsTheEditorLeftItIsSavedWithoutTheQuestion)
{
    writeFile(QStringLiteral("diario.Vrdn"), "mi día\r\n");
    open(QStringLiteral("diario.Vrdn"));
    // The first save only confirms the overwrite; the second finds the file exactly as the first
    // left it, so the changed-file question must not appear.
    saveOver(QStringLiteral("diario.Vrdn"));
    saveOver(QStringLiteral("diario.Vrdn"));
    // Only the overwrite question, once for each save.
    EXPECT_EQ(d.messageBox->shown.size(), 2U);
    // Worked: the text box's "mi día\r\n" plus one CR LF gives "mi día\r\n\r\n", the same after
    // two saves as after one.
    EXPECT_EQ(readFile(QStringLiteral("diario.Vrdn")), QByteArray("mi día\r\n\r\n"));
}

// Written in place with nowhere to keep the old text, the save is refused and says why.
TEST_F(DiarySaveTest, ASaveInPlaceWithNowhereToKeepTheOldTextSaysWhy)
{
    for (const Language language : {Language::Spanish, Language::Portuguese}) {
        setLanguage(language);
        // Cleared on each pass so only the current language's box is counted.
        d.messageBox->shown.clear();
        // The file-service double is told to fail the write with this fault, so no real file is
        // needed; the single box checked below is the refusal.
        d.files->fault = platform::doubles::WriteFault::NoPlaceForOldText;
        d.dialogs->files.push_back(path(QStringLiteral("diario.Vrdn")));
        editor().onSaveClicked();
        ASSERT_EQ(d.messageBox->shown.size(), 1U);
        EXPECT_EQ(
            d.messageBox->shown[0].text,
            language == Language::Spanish
                ? QStringLiteral("No se pudo guardar el documento:\n") + path(QStringLiteral("diario.Vrdn")) +
                      QStringLiteral("\nHabía que escribir encima del archivo y no hubo dónde guardar una "
                                     "copia del texto anterior mientras tanto; el archivo no se ha tocado.")
                : QStringLiteral("Não foi possível salvar o documento:\n") +
                      path(QStringLiteral("diario.Vrdn")) +
                      QStringLiteral(
                          "\nEra preciso escrever por cima do arquivo e não houve onde guardar uma "
                          "cópia do texto anterior enquanto isso; o arquivo não foi tocado."));
    }
}

// The same, on the disk: the file has a second name, and the user's data
// folder cannot be made.
TEST_F(DiarySaveTest, ASecondNameAndNoDataFolderLeaveTheFileAsItWas)
{
    writeFile(QStringLiteral("diario.Vrdn"), "mi día\r\n");
    // A hard link gives the file a second name; per the expected message, the save must then write
    // over the file in place and first keep a copy of the old text.
    ASSERT_EQ(::link(QFile::encodeName(path(QStringLiteral("diario.Vrdn"))).constData(),
                     QFile::encodeName(path(QStringLiteral("enlace.Vrdn"))).constData()),
              0);
    writeFile(QStringLiteral("no-es-carpeta"), "x");
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    // XDG_DATA_HOME now names a plain file, so no data folder can be created under it to hold that
    // copy.
    qputenv("XDG_DATA_HOME", QFile::encodeName(path(QStringLiteral("no-es-carpeta"))));
    open(QStringLiteral("diario.Vrdn"));
    editor().c().editBox->insertPlainText(QStringLiteral("más "));
    d.messageBox->shown.clear();
    saveOver(QStringLiteral("diario.Vrdn"));
    // Restored before the assertions so an ASSERT that returns early cannot leave the environment
    // changed for later tests.
    qputenv("XDG_DATA_HOME", dataHome);
    // The overwrite confirmation and then the refusal, in the language SetUp chose.
    ASSERT_EQ(d.messageBox->shown.size(), 2U);
    EXPECT_TRUE(d.messageBox->shown[1].text.endsWith(QStringLiteral("o arquivo não foi tocado.")));
    // Read through the second name, the bytes must still be the original ones, and the typed "más
    // " must remain unsaved in the editor.
    EXPECT_EQ(readFile(QStringLiteral("enlace.Vrdn")), QByteArray("mi día\r\n"));
    EXPECT_TRUE(editor().hasUnsavedEdits());
}

// A UTF-16 file opened as "ÿþD i a r i o", a blank between every two letters.
TEST_F(DiarySaveTest, AUtf16FileOpensAsItsTextAndSavesAsUtf8)
{
    const QString typed = QStringLiteral("Diario ᚠ\r\nsegunda línea\r\n");
    // Worked: the FF FE prefix marks little-endian order, so "D" (U+0044) becomes 44 00 and the
    // rune U+16A0 becomes A0 16, with the low byte of each QChar first.
    QByteArray littleEndian("\xFF\xFE");
    for (const QChar ch : typed) {
        littleEndian.append(char(ch.unicode() & 0xFF)).append(char(ch.unicode() >> 8));
    }
    writeFile(QStringLiteral("utf16.txt"), littleEndian);
    open(QStringLiteral("utf16.txt"));
    EXPECT_EQ(editor().c().editBox->text(), typed);
    saveOver(QStringLiteral("utf16.txt"));
    // The two-byte prefix is not written back: the saved bytes are the text in UTF-8 plus the CR
    // LF each save adds.
    EXPECT_EQ(readFile(QStringLiteral("utf16.txt")), typed.toUtf8() + "\r\n");
}

}  // namespace
}  // namespace varendil::testing
