/*
 * Builds the dated diary page and puts it in the diary editor. diaryPageBody picks the language's
 * lines from kDiaryLines and joins them with the date, the time and both panel captions. edit
 * reads the current language, the clock and the two panels, then writes the editor's page twice:
 * first two CR LF pairs alone, then two CR LF pairs followed by the body. onDiaryClicked asks
 * about unsaved edits before any of this, and afterwards sets the command row and hides the
 * picture windows.
 */
#include "content/language.h"
#include "editor/diary_editor.h"
#include "main_window/diary_template.h"
#include "main_window/main_window.h"
#include "main_window/picture_windows.h"
#include "platform/services.h"

namespace varendil {

using namespace platform;

namespace {

const QString kCrLf = QStringLiteral("\r\n");
// Indents of 8 and 16 spaces; the Spanish invite line is led by kB8 and the Portuguese one by a
// tab.
const QString kB8 = QString(8, QLatin1Char(' '));
const QString kB16 = QString(16, QLatin1Char(' '));
const QString kTab = QStringLiteral("\t");

// The lines of the dated page that differ by language.
struct DiaryLines {
    QString title;
    QString inviteLead;
    QString invite;
    QString send;
};

const PerLanguage<DiaryLines> kDiaryLines{
    {QStringLiteral("Diario de Varendil con Runas"), kB8,
     QStringLiteral("Escriba su sentir al sacar esta Runa ..."),
     QStringLiteral(
         "Si lo desea envie su póema ó canción Runica, que será publicada en la página Varendil con "
         "Runas ")},
    {QStringLiteral("Diario do Varendil com Runas"), kTab,
     QStringLiteral("Escreva o que sente no momento de tirar esta Runa ..."),
     QStringLiteral("Se voce deseja enviar o seu póema e ou sua canção Runica, etes serão publicado no site "
                    "Varendil com Runas ")},
};

}  // namespace

QString diaryPageBody(Language language, const QString& date, const QString& time, const QString& mainPanel,
                      const QString& secondPanel)
{
    // Spanish lines are the first entry of kDiaryLines, and Portuguese lines are the second.
    const DiaryLines& lines = kDiaryLines[language];
    // "Día" and "Hora" stay Spanish on the Portuguese page too.
    return kB16 + lines.title + kCrLf + kB8 + QStringLiteral("Día: ") + date + kCrLf + kB8 +
           QStringLiteral("Hora: ") + time + kCrLf + kTab + mainPanel + kCrLf + kTab + secondPanel + kCrLf +
           kB8 + kCrLf + lines.inviteLead + lines.invite + kCrLf + kB8 + lines.send + kCrLf;
}

void MainWindow::edit()
{
    DiaryEditor::instance().writePage(kCrLf + kCrLf);
    const Language language = currentLanguage();
    const QString date = services().clock->dateText();
    const QString time = services().clock->timeText();
    const QString main = c().readingPanel->caption();
    const QString second = c().advicePanel->caption();
    DiaryEditor::instance().writePage(kCrLf + kCrLf + diaryPageBody(language, date, time, main, second));
}

void MainWindow::onDiaryClicked()
{
    // A fresh page replaces whatever the editor holds.
    if (!DiaryEditor::instance().confirmUnsavedEdits()) {
        // Cancel leaves the editor and every command label as they were.
        return;
    }
    MainWindowControls& k = c();
    // The diary label gets the clicked look, blue without underline, before the page is written.
    k.diaryCommand->setForeColor(kBlue);
    k.diaryCommand->setFontUnderline(false);
    edit();
    DiaryEditor::instance().show();
    k.diaryCommand->setVisible(true);
    k.storiesCommand->setVisible(true);
    k.exitCommand->setVisible(true);
    k.lessCommand->setVisible(false);
    HagalazWindow::instance().setVisible(false);
    SoweloWindow::instance().setVisible(false);
}

}  // namespace varendil
