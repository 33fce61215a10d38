/*
 * Checks that the texts Qt draws on message-box buttons and non-native file-dialog labels follow
 * the program's language. It checks them at start and after each language link is clicked in the
 * welcome and consultation windows. The fixture reads these texts from freshly built dialogs, so
 * each assertion sees whatever translators are installed at that moment. The last test fixes a
 * file's modification time, opens a file dialog through setUpFileDialog, and checks its size, view
 * mode and the date column read through its proxy model.
 */
#include <QAbstractButton>
#include <QAbstractProxyModel>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMessageBox>
#include <utility>

#include "consultation/consultation_window.h"
#include "fixture.h"
#include "platform/file_dialog.h"
#include "welcome/welcome_window.h"

namespace varendil::testing {
namespace {

// The doubles leave Qt's own translations in place, so these tests see the
// buttons and dialogs as the user would.
class DialogLanguageTest : public ProgramTest {
protected:
    static QString yes() { return standardButton(QMessageBox::Yes); }
    static QString no() { return standardButton(QMessageBox::No); }
    // All four buttons are created so the requested one exists; the box is discarded once its text
    // is read, so only the installed translation decides the result.
    static QString standardButton(QMessageBox::StandardButton which)
    {
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel);
        return box.button(which)->text();
    }
    // Built non-native so labelText reports the Qt widget's own label, which is what the
    // translation governs.
    static QString fileDialogLabel(QFileDialog::DialogLabel label)
    {
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog, true);
        return dialog.labelText(label);
    }
    // Clicks the centre of the consultation window's Spanish or Portuguese link; both callers
    // enter the program first so that window is in use.
    void consultationLink(bool spanish)
    {
        ConsultationWindow& consultation = ConsultationWindow::instance();
        click(consultation.window(),
              centreOf(spanish ? consultation.c().spanishLink : consultation.c().portugueseLink));
    }
    void expectSpanish()
    {
        EXPECT_EQ(yes(), QStringLiteral("&Sí"));
        EXPECT_EQ(no(), QStringLiteral("&No"));
        EXPECT_EQ(standardButton(QMessageBox::Cancel), QStringLiteral("Cancelar"));
        EXPECT_EQ(fileDialogLabel(QFileDialog::LookIn), QStringLiteral("Ver en:"));
        // Qt's own Spanish says "fichero"; the program's word is "archivo".
        EXPECT_EQ(fileDialogLabel(QFileDialog::FileName), QStringLiteral("&Nombre de archivo:"));
        EXPECT_EQ(fileDialogLabel(QFileDialog::FileType), QStringLiteral("Archivos de tipo:"));
    }
    void expectPortuguese()
    {
        EXPECT_EQ(yes(), QStringLiteral("&Sim"));
        EXPECT_EQ(no(), QStringLiteral("&Não"));
        EXPECT_EQ(standardButton(QMessageBox::Cancel), QStringLiteral("Cancelar"));
        EXPECT_EQ(fileDialogLabel(QFileDialog::LookIn), QStringLiteral("Procurar em:"));
    }
};

TEST_F(DialogLanguageTest, TheProgramOpensWithSpanishButtons)
{
    startProgram();
    expectSpanish();
}

TEST_F(DialogLanguageTest, TheWelcomeChoiceSwitchesTheButtonsBothWays)
{
    startProgram();
    WelcomeWindow& about = WelcomeWindow::instance();
    click(about.window(), centreOf(about.c().portugueseLink));
    expectPortuguese();
    click(about.window(), centreOf(about.c().spanishLink));
    expectSpanish();
}

TEST_F(DialogLanguageTest, TheConsultationLinksSwitchTheButtonsBothWays)
{
    enterProgram();
    consultationLink(false);
    expectPortuguese();
    consultationLink(true);
    expectSpanish();
}

// A dialog already open when the language switches speaks the new one too.
TEST_F(DialogLanguageTest, AnOpenMessageBoxFollowsTheSwitch)
{
    enterProgram();
    // The box is built while Spanish is active and kept alive across the switch, so the second
    // check reads the same button re-translated in place.
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Sí"));
    consultationLink(false);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Sim"));
}

// At Qt's own size the open and save dialogs cut their columns, and wrote
// their dates in the system's language ("25/3/24" in Spanish, "25/03/2024" in
// Portuguese once in the program's).
TEST_F(DialogLanguageTest, FileDialogsShowWholeColumnsAndDatesInTheProgramsLanguage)
{
    startProgram();
    const QString path = QDir(programFolder()).filePath(QStringLiteral("Fehu.Vrd"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QDateTime written(QDate(2026, 12, 12), QTime(10, 30));
    // The modification time is fixed so the expected text of the date column is known whatever the
    // clock says.
    ASSERT_TRUE(file.setFileTime(written, QFileDevice::FileModificationTime));
    file.close();
    WelcomeWindow& about = WelcomeWindow::instance();
    // Portuguese is tried first, then Spanish, so each pass follows a real switch away from the
    // previous language; language only labels a failure.
    for (const auto& [link, language] : {std::pair{about.c().portugueseLink, QLocale::Portuguese},
                                         std::pair{about.c().spanishLink, QLocale::Spanish}}) {
        click(about.window(), centreOf(link));
        QFileDialog dialog;
        platform::CommonDialogState state;
        state.initDir = programFolder();
        platform::setUpFileDialog(dialog, state, QFileDialog::AcceptOpen);
        // setUpFileDialog is expected to size the dialog to 800 by 500 and use the detail view,
        // where the date column is shown.
        EXPECT_EQ(dialog.size(), QSize(800, 500));
        EXPECT_EQ(dialog.viewMode(), QFileDialog::Detail);
        const QAbstractProxyModel* shown = dialog.proxyModel();
        ASSERT_NE(shown, nullptr);
        const auto* files = qobject_cast<const QFileSystemModel*>(shown->sourceModel());
        ASSERT_NE(files, nullptr);
        // The file's index in the file-system model is mapped into the proxy the view shows;
        // column 3 of that row is the modification date.
        const QModelIndex date = shown->mapFromSource(files->index(path)).siblingAtColumn(3);
        // Both languages write the day first and the year whole.
        EXPECT_EQ(date.data().toString(), QStringLiteral("12/12/2026 10:30")) << language;
    }
}

}  // namespace
}  // namespace varendil::testing
