/*
 * Checks the diary page the main window writes into the diary editor, and what the diary command
 * and the main window's close do with that page. The fixture enters the program, clears recorded
 * message boxes and fixes the clock doubles, so the page's day and time lines are known. Tests
 * compare the page line by line after splitting on CR LF. Later tests check that the diary command
 * asks with Yes/No/Cancel only after the user has typed, and that the answer decides whether the
 * page is replaced or the windows unload.
 */
#include <QTest>

#include "content/language.h"
#include "editor/diary_editor.h"
#include "fixture.h"
#include "main_window/diary_template.h"
#include "main_window/main_window.h"
#include "main_window/picture_windows.h"

namespace varendil::testing {
namespace {

class DiaryCommandTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        enterProgram();
        // Cleared after entering so each test counts only its own message boxes.
        d.messageBox->shown.clear();
        d.clock->date = QStringLiteral("12/12/2026");
        d.clock->time = QStringLiteral("20:51:07");
    }
    MainWindow& main() { return MainWindow::instance(); }
    QString page() { return DiaryEditor::instance().c().editBox->text(); }
    // Clicks the diary label's centre on the main window, the path a user takes.
    void clickDiary() { click(main().window(), centreOf(main().c().diaryCommand)); }
};

TEST_F(DiaryCommandTest, SpanishPageLineByLine)
{
    setLanguage(Language::Spanish);
    main().c().readingPanel->setCaption(QStringLiteral("Fehu\nriqueza"));
    main().c().advicePanel->setCaption(QStringLiteral("origen"));
    main().edit();
    // The editor's text() turns the caption's lone line feed into CR LF, so "Fehu" and "riqueza"
    // land in separate parts.
    QStringList lines = page().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines[0], QString());
    EXPECT_EQ(lines[1], QString());
    EXPECT_EQ(lines[2], QStringLiteral("                Diario de Varendil con Runas"));
    EXPECT_EQ(lines[3], QStringLiteral("        Día: 12/12/2026"));
    EXPECT_EQ(lines[4], QStringLiteral("        Hora: 20:51:07"));
    // The text box shows the caption's line feed as a line break.
    EXPECT_EQ(lines[5], QStringLiteral("\tFehu"));
    EXPECT_EQ(lines[6], QStringLiteral("riqueza"));
    // Dropping the caption's extra line makes the rest line up with the indices a one-line caption
    // gives.
    lines.removeAt(6);
    EXPECT_EQ(lines[6], QStringLiteral("\torigen"));
    EXPECT_EQ(lines[7], QStringLiteral("        "));
    EXPECT_EQ(lines[8], QStringLiteral("        Escriba su sentir al sacar esta Runa ..."));
    EXPECT_EQ(lines[9],
              QStringLiteral("        Si lo desea envie su póema ó canción Runica, que será publicada en "
                             "la página Varendil con Runas "));
    EXPECT_EQ(lines[10], QString());
}

TEST(DiaryPage, KeepsTheCaptionsSingleLineFeeds)
{
    const QString body = diaryPageBody(Language::Spanish, QStringLiteral("d"), QStringLiteral("t"),
                                       QStringLiteral("a\nb"), QStringLiteral("c\n\nd"));
    // diaryPageBody keeps each caption's bare LF; only the line ends it writes itself are CR LF,
    // eight in all here.
    EXPECT_TRUE(body.contains(QStringLiteral("\r\n\ta\nb\r\n\tc\n\nd\r\n")));
    EXPECT_EQ(body.count(QStringLiteral("\r\n")), 8);
}

TEST_F(DiaryCommandTest, PortuguesePageKeepsDiaAndHoraAndLeadsLineNineWithATab)
{
    setLanguage(Language::Portuguese);
    main().c().readingPanel->setCaption(QString());
    main().c().advicePanel->setCaption(QString());
    main().edit();
    const QStringList lines = page().split(QStringLiteral("\r\n"));
    // Empty captions leave one part each, a tab alone, so the page has 11 parts against 12 when
    // one caption holds a line feed.
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[2], QStringLiteral("                Diario do Varendil com Runas"));
    EXPECT_EQ(lines[3], QStringLiteral("        Día: 12/12/2026"));
    EXPECT_EQ(lines[4], QStringLiteral("        Hora: 20:51:07"));
    EXPECT_EQ(lines[5], QStringLiteral("\t"));
    EXPECT_EQ(lines[6], QStringLiteral("\t"));
    EXPECT_EQ(lines[8], QStringLiteral("\tEscreva o que sente no momento de tirar esta Runa ..."));
    EXPECT_EQ(lines[9],
              QStringLiteral("        Se voce deseja enviar o seu póema e ou sua canção Runica, etes "
                             "serão publicado no site Varendil com Runas "));
}

TEST_F(DiaryCommandTest, DiarioRunicoShowsTheEditorOnAFreshPage)
{
    main().c().lessCommand->setVisible(true);
    clickDiary();
    DiaryEditor& editor = DiaryEditor::instance();
    EXPECT_TRUE(editor.visible());
    EXPECT_EQ(editor.leftTwips(), 10500);
    EXPECT_EQ(editor.topTwips(), 0);
    EXPECT_TRUE(page().startsWith(QStringLiteral("\r\n\r\n                Diario de")));
    EXPECT_EQ(main().c().diaryCommand->foreColor(), platform::kBlue);
    EXPECT_FALSE(main().c().lessCommand->visible());
    EXPECT_TRUE(main().c().storiesCommand->visible());
    EXPECT_TRUE(main().c().exitCommand->visible());
    EXPECT_FALSE(HagalazWindow::instance().visible());
    EXPECT_FALSE(SoweloWindow::instance().visible());
    // The page another window wrote is not the user's work.
    EXPECT_FALSE(editor.hasUnsavedEdits());
    // The page was filled, so documentChanged is set, but nothing was typed, so hasUnsavedEdits
    // stays false, and that is what the question depends on.
    EXPECT_TRUE(editor.documentChanged());
    EXPECT_TRUE(d.messageBox->shown.empty());
}

TEST_F(DiaryCommandTest, DiarioRunicoAsksOnlyWhenTheUserTyped)
{
    clickDiary();
    // A second click on an untyped page replaces it without a question.
    clickDiary();
    EXPECT_TRUE(d.messageBox->shown.empty());

    platform::TextBox* text = DiaryEditor::instance().c().editBox;
    text->moveCursor(QTextCursor::End);
    QTest::keyClicks(text, QStringLiteral("mi sentir"));
    // Cancel keeps the typed text; the No queued after it lets the next click drop the text and
    // write a fresh page.
    d.messageBox->answers.push_back(platform::MessageBoxAnswer::Cancel);
    clickDiary();
    ASSERT_EQ(d.messageBox->shown.size(), 1U);
    EXPECT_EQ(d.messageBox->shown[0].style,
              platform::MessageBoxStyle{.buttons = platform::MessageBoxButtons::YesNoCancel});
    EXPECT_TRUE(page().endsWith(QStringLiteral("mi sentir")));

    d.messageBox->answers.push_back(platform::MessageBoxAnswer::No);
    clickDiary();
    EXPECT_FALSE(page().contains(QStringLiteral("mi sentir")));
}

TEST_F(DiaryCommandTest, RuneViewCerrarAsksBeforeDroppingTypedText)
{
    clickDiary();
    QTest::keyClicks(DiaryEditor::instance().c().editBox, QStringLiteral("x"));
    // A separate MainWindow is loaded so its close path runs; Cancel to its question keeps both it
    // and the shared diary editor loaded.
    MainWindow view;
    view.load();
    d.messageBox->answers.push_back(platform::MessageBoxAnswer::Cancel);
    view.onCloseClicked();
    EXPECT_EQ(d.messageBox->shown.size(), 1U);
    EXPECT_TRUE(view.isLoaded());
    EXPECT_TRUE(DiaryEditor::instance().isLoaded());

    d.messageBox->answers.push_back(platform::MessageBoxAnswer::No);
    view.onCloseClicked();
    EXPECT_FALSE(view.isLoaded());
    EXPECT_FALSE(DiaryEditor::instance().isLoaded());
}

}  // namespace
}  // namespace varendil::testing
