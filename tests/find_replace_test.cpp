/*
 * Drives the diary editor's find and replace windows as a user would, with mouse clicks on their
 * commands and key presses in their boxes. Each test then checks the edit box's selection and
 * text, the windows' visibility, place and texts, and the boxes recorded in messageBox->shown. The
 * fixture enters the program in Spanish and shows the editor before each test. findText and
 * replaceText each open their window from the editor, fill its boxes and click its command, so
 * every search goes through the same activation path.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "content/language.h"
#include "editor/diary_editor.h"
#include "editor/find_window.h"
#include "editor/replace_window.h"
#include "fixture.h"

namespace varendil::testing {
namespace {

class FindReplaceTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        enterProgram();
        setLanguage(Language::Spanish);
        // Cleared after setup, so each test's size checks count only the boxes its own steps show.
        d.messageBox->shown.clear();
        editor().show();
    }
    DiaryEditor& editor() { return DiaryEditor::instance(); }
    // The editor's edit box, where searches run and where every selection is checked.
    platform::TextBox* text() { return editor().c().editBox; }
    FindWindow& find() { return FindWindow::instance(); }
    ReplaceWindow& replace() { return ReplaceWindow::instance(); }

    // Opens the find window with the editor's command, puts the search in its box and clicks its
    // find command. An empty QString leaves the box empty, which the empty-search tests rely on.
    void findText(const QString& what)
    {
        click(editor().window(), centreOf(editor().c().findCommand));
        find().c().findText->setText(what);
        click(find().window(), centreOf(find().c().findCommand));
    }
    // Same path for replacing: open from the editor, fill both boxes, then click the replace
    // command.
    void replaceText(const QString& what, const QString& with)
    {
        click(editor().window(), centreOf(editor().c().replaceCommand));
        replace().c().findText->setText(what);
        replace().c().replaceText->setText(with);
        click(replace().window(), centreOf(replace().c().replaceCommand));
    }
};

TEST_F(FindReplaceTest, BuscarShowsTheFindWindowInItsPlaceWithTheLanguagesTexts)
{
    click(editor().window(), centreOf(editor().c().findCommand));
    EXPECT_TRUE(find().visible());
    EXPECT_FALSE(replace().visible());
    // Replace is expected loaded, though hidden, after only the find command.
    EXPECT_TRUE(replace().isLoaded());
    EXPECT_EQ(find().leftTwips(), 11100);
    EXPECT_EQ(find().topTwips(), 9500);
    EXPECT_EQ(find().widthTwips(), 4380);
    EXPECT_EQ(find().heightTwips(), 1095);
    EXPECT_EQ(find().caption(), QStringLiteral("Buscando a alguien..."));
    EXPECT_EQ(find().c().cancelCommand->caption(), QStringLiteral("Cancelar"));
    EXPECT_EQ(find().c().ignoreCaseBox->value(), 1);
    EXPECT_FALSE(find().c().ignoreCaseBox->visible());

    // Activated again after the user moved it, it returns to its place.
    find().moveTwips(0, 0);
    // Replace is activated in between and the language is switched. The next find activation must
    // then both restore the place and show the Portuguese texts.
    click(editor().window(), centreOf(editor().c().replaceCommand));
    setLanguage(Language::Portuguese);
    click(editor().window(), centreOf(editor().c().findCommand));
    EXPECT_EQ(find().leftTwips(), 11100);
    EXPECT_EQ(find().topTwips(), 9500);
    EXPECT_EQ(find().caption(), QStringLiteral("Buscando um Ser..."));
    EXPECT_EQ(find().c().ignoreCaseBox->text(), QStringLiteral("Inhorar Maiusculas/Minusculas"));
}

TEST_F(FindReplaceTest, ReemplazarShowsTheReplaceWindowWithTheLanguagesTexts)
{
    setLanguage(Language::Portuguese);
    click(editor().window(), centreOf(editor().c().replaceCommand));
    EXPECT_TRUE(replace().visible());
    EXPECT_FALSE(find().visible());
    EXPECT_EQ(replace().widthTwips(), 5985);
    EXPECT_EQ(replace().heightTwips(), 1365);
    EXPECT_EQ(replace().caption(), QStringLiteral("Reemplazar"));
    EXPECT_EQ(replace().c().replaceWithLabel->caption(), QStringLiteral("Reemplazar com..."));
    EXPECT_EQ(replace().c().ignoreCaseBox->text(), QStringLiteral("Ignorar Maiusculas/Minúsculas"));
}

TEST_F(FindReplaceTest, FindSelectsTheMatchIgnoringCaseAndFindsTheSameOneAgain)
{
    // "Una " takes units 0 to 3, so the first "runa" is found at 4, ignoring case, with length 4.
    text()->setText(QStringLiteral("Una runa\r\nOtra RUNA"));
    findText(QStringLiteral("Runa"));
    EXPECT_FALSE(find().visible());
    EXPECT_EQ(text()->selStart(), 4);
    EXPECT_EQ(text()->selLength(), 4);
    EXPECT_EQ(find().c().findText->text(), QStringLiteral("Runa"));
    // Searching again from selection start 4 finds the same match. Caret 5 skips it: "Una runa" is
    // 8 units, CR LF are 8 and 9, "Otra " is 10 to 14, so "RUNA" starts at 15.
    findText(QStringLiteral("Runa"));
    EXPECT_EQ(text()->selStart(), 4);
    text()->setSelStart(5);
    findText(QStringLiteral("runa"));
    EXPECT_EQ(text()->selStart(), 15);
    EXPECT_EQ(text()->selText(), QStringLiteral("RUNA"));
    EXPECT_TRUE(d.messageBox->shown.empty());
}

TEST_F(FindReplaceTest, MatchOnlyBeforeTheCaretIsAMissInCapitals)
{
    // The only match lies before caret 5, so the search misses. The box names the search in
    // capitals, and the caret goes to the text's end, 11, with nothing selected.
    text()->setText(QStringLiteral("runa y nada"));
    text()->setSelStart(5);
    findText(QStringLiteral("Runa"));
    ASSERT_EQ(d.messageBox->shown.size(), 1U);
    EXPECT_EQ(d.messageBox->shown[0].text, QStringLiteral("No se ha encontrado RUNA"));
    EXPECT_EQ(d.messageBox->shown[0].style,
              platform::MessageBoxStyle{.icon = platform::MessageBoxIcon::Information});
    EXPECT_EQ(d.messageBox->shown[0].title, QStringLiteral("Buscar"));
    EXPECT_EQ(text()->selStart(), 11);
    EXPECT_EQ(text()->selLength(), 0);
}

TEST_F(FindReplaceTest, PortugueseMissUsesLookFor)
{
    setLanguage(Language::Portuguese);
    text()->setText(QStringLiteral("nada"));
    // The miss message upper-cases the search, "canção" becoming "CANÇÃO", in the Portuguese
    // wording.
    findText(QStringLiteral("canção"));
    ASSERT_EQ(d.messageBox->shown.size(), 1U);
    EXPECT_EQ(d.messageBox->shown[0].text, QStringLiteral("Não encontrado CANÇÃO"));
}

TEST_F(FindReplaceTest, EmptySearchDoesNothingVisible)
{
    text()->setText(QStringLiteral("abc"));
    text()->setSelStart(1);
    // An empty search shows no box, keeps the caret at 1 and still hides the find window.
    findText(QString());
    EXPECT_TRUE(d.messageBox->shown.empty());
    EXPECT_EQ(text()->selStart(), 1);
    EXPECT_FALSE(find().visible());
}

TEST_F(FindReplaceTest, ReplacesOneMatchPerClickAndGoesOn)
{
    text()->setText(QStringLiteral("runa, runa"));
    // The first click replaces the first match and leaves the caret at 6, just past the six
    // letters of "piedra". So the second click finds and replaces the remaining one.
    replaceText(QStringLiteral("RUNA"), QStringLiteral("piedra"));
    EXPECT_EQ(text()->text(), QStringLiteral("piedra, runa"));
    EXPECT_EQ(text()->selStart(), 6);
    replaceText(QStringLiteral("RUNA"), QStringLiteral("piedra"));
    EXPECT_EQ(text()->text(), QStringLiteral("piedra, piedra"));
    EXPECT_TRUE(d.messageBox->shown.empty());
}

TEST_F(FindReplaceTest, ReplaceMissShowsTwoBoxes)
{
    text()->setText(QStringLiteral("nada"));
    // A replace miss shows two boxes. The first has the search in capitals, the information icon
    // and the Buscar title. The second has the search as typed and the default style, and the text
    // stays as it was.
    replaceText(QStringLiteral("Runa"), QStringLiteral("x"));
    ASSERT_EQ(d.messageBox->shown.size(), 2U);
    EXPECT_EQ(d.messageBox->shown[0].text, QStringLiteral("No Encontrado RUNA"));
    EXPECT_EQ(d.messageBox->shown[0].style,
              platform::MessageBoxStyle{.icon = platform::MessageBoxIcon::Information});
    EXPECT_EQ(d.messageBox->shown[0].title, QStringLiteral("Buscar"));
    EXPECT_EQ(d.messageBox->shown[1].text, QStringLiteral("No Encontrado Runa"));
    EXPECT_EQ(d.messageBox->shown[1].style, platform::MessageBoxStyle{});
    EXPECT_EQ(text()->text(), QStringLiteral("nada"));
}

TEST_F(FindReplaceTest, EmptyReplaceSearchReplacesTheSelectionOrSaysNothingFollows)
{
    setLanguage(Language::Portuguese);
    text()->setText(QStringLiteral("abc"));
    text()->setSelStart(1);
    text()->setSelLength(1);
    // With "b" selected, an empty search replaces the selection, giving "aXc". The second empty
    // search shows one box whose text ends in a space with nothing after it.
    replaceText(QString(), QStringLiteral("X"));
    EXPECT_EQ(text()->text(), QStringLiteral("aXc"));
    replaceText(QString(), QStringLiteral("Y"));
    ASSERT_EQ(d.messageBox->shown.size(), 1U);
    EXPECT_EQ(d.messageBox->shown[0].text, QStringLiteral("Não Encontrado "));
}

TEST_F(FindReplaceTest, CancelHidesAndSalirUnloadsBothWindows)
{
    click(editor().window(), centreOf(editor().c().findCommand));
    // Cancel only hides each window, while the editor's exit command unloads both.
    click(find().window(), centreOf(find().c().cancelCommand));
    EXPECT_FALSE(find().visible());
    click(editor().window(), centreOf(editor().c().replaceCommand));
    click(replace().window(), centreOf(replace().c().cancelCommand));
    EXPECT_FALSE(replace().visible());
    click(editor().window(), centreOf(editor().c().exitCommand));
    EXPECT_FALSE(find().isLoaded());
    EXPECT_FALSE(replace().isLoaded());
}

// A word holding "ß" used to be sought as "...SS..." and never found mid-text.
TEST_F(FindReplaceTest, AWordWithSharpSIsFoundMidTextAndAMissNamesItCharacterByCharacter)
{
    // "Primera línea" fills 0 to 12, CR LF are 13 and 14, and "la vieja " runs 15 to 23, so
    // "Straße" starts at 24.
    text()->setText(QStringLiteral("Primera línea\r\nla vieja Straße del puerto"));
    text()->setSelStart(0);
    findText(QStringLiteral("straße"));
    EXPECT_TRUE(d.messageBox->shown.empty());
    EXPECT_EQ(text()->selStart(), 24);
    EXPECT_EQ(text()->selText(), QStringLiteral("Straße"));
    // The miss message capitalises each character on its own. The ligature, whose capital would be
    // two letters, stays, and only n becomes N.
    findText(QStringLiteral("ﬁn"));
    ASSERT_EQ(d.messageBox->shown.size(), 1U);
    EXPECT_EQ(d.messageBox->shown[0].text, QStringLiteral("No se ha encontrado ﬁN"));
}

TEST_F(FindReplaceTest, AMatchAcrossALineEndIsSelectedWithItsCrLf)
{
    // "una" and CR LF fill 0 to 4, so the match starts at 5 and spans "runa", CR, LF and "ot": 8
    // units.
    text()->setText(QStringLiteral("una\r\nruna\r\notra"));
    text()->setSelStart(0);
    findText(QStringLiteral("RUNA\r\nOT"));
    EXPECT_EQ(text()->selStart(), 5);
    EXPECT_EQ(text()->selLength(), 8);
    EXPECT_EQ(text()->selText(), QStringLiteral("runa\r\not"));
}

// Enter in the search boxes used to add a line break that the search then
// looked for, so a word that was there came back "not found".
TEST_F(FindReplaceTest, EnterInASearchBoxNoLongerAddsALineBreak)
{
    text()->setText(QStringLiteral("una runa"));
    click(editor().window(), centreOf(editor().c().findCommand));
    click(editor().window(), centreOf(editor().c().replaceCommand));
    // Each of the three search boxes gets the word, then Return, keypad Enter and Shift+Return.
    // None of these may add text or a second block.
    for (platform::TextBox* box : {find().c().findText, replace().c().findText, replace().c().replaceText}) {
        box->window()->show();
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("runa"));
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(box, Qt::Key_Return, Qt::ShiftModifier);
        EXPECT_EQ(box->text(), QStringLiteral("runa"));
        EXPECT_EQ(box->document()->blockCount(), 1);
    }
    // The find box now holds the typed "runa", so its command selects it at 4 in "una runa"
    // without a message.
    text()->setSelStart(0);
    click(find().window(), centreOf(find().c().findCommand));
    EXPECT_TRUE(d.messageBox->shown.empty());
    EXPECT_EQ(text()->selStart(), 4);
    EXPECT_EQ(text()->selLength(), 4);
}

TEST_F(FindReplaceTest, APasteIntoASearchBoxKeepsItsFirstLine)
{
    click(editor().window(), centreOf(editor().c().findCommand));
    platform::TextBox* box = find().c().findText;
    box->setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("runa\r\nsegunda"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    // Cleared right away, so the two-line text does not stay on the shared clipboard for later
    // tests.
    QGuiApplication::clipboard()->clear();
    EXPECT_EQ(box->text(), QStringLiteral("runa"));
}

TEST_F(FindReplaceTest, SearchesTextsLongerThanTheOldLimit)
{
    // The match starts right after the 40000 'a's, at 40000.
    text()->setText(QString(40000, QLatin1Char('a')) + QStringLiteral("runa"));
    text()->setSelStart(0);
    findText(QStringLiteral("RUNA"));
    EXPECT_EQ(text()->selStart(), 40000);
    EXPECT_EQ(text()->selLength(), 4);
}

}  // namespace
}  // namespace varendil::testing
