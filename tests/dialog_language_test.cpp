#include <QAbstractButton>
#include <QFileDialog>
#include <QMessageBox>

#include "app/module1.h"
#include "consultation/form5.h"
#include "fixture.h"
#include "welcome/frm_about.h"

namespace varendil::testing {
namespace {

// The doubles leave Qt's own translations in place, so these tests see the
// buttons and dialogs as the user would.
class DialogLanguageTest : public ProgramTest {
protected:
    static QString yes() { return standardButton(QMessageBox::Yes); }
    static QString no() { return standardButton(QMessageBox::No); }
    static QString standardButton(QMessageBox::StandardButton which)
    {
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel);
        return box.button(which)->text();
    }
    static QString fileDialogLabel(QFileDialog::DialogLabel label)
    {
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog, true);
        return dialog.labelText(label);
    }
    void consultationLink(bool spanish)
    {
        Form5& consultation = Form5::DefaultInstance();
        click(consultation.window(), centreOf(spanish ? consultation.c().Label4 : consultation.c().Label5));
    }
    void expectSpanish()
    {
        EXPECT_EQ(yes(), QStringLiteral("&Sí"));
        EXPECT_EQ(no(), QStringLiteral("&No"));
        EXPECT_EQ(standardButton(QMessageBox::Cancel), QStringLiteral("Cancelar"));
        EXPECT_EQ(fileDialogLabel(QFileDialog::LookIn), QStringLiteral("Ver en:"));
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
    frmAbout& about = frmAbout::DefaultInstance();
    click(about.window(), centreOf(about.c().Label6));
    expectPortuguese();
    click(about.window(), centreOf(about.c().Label5));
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
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Sí"));
    consultationLink(false);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Sim"));
}

}  // namespace
}  // namespace varendil::testing
