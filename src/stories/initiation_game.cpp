/*
 * Runs the initiation-cycle game inside a stories window as four click handlers. The game link
 * shows the introduction, the start link shows the backs on the ring, and the shuffle link
 * scatters and enables them. A click on a back shows its face and text and writes the cycle page
 * into the diary editor. Each step only shows, hides or restyles controls that StoriesWindow
 * built.
 */
#include "content/cycle_texts.h"
#include "content/language.h"
#include "content/stories_texts.h"
#include "editor/diary_editor.h"
#include "platform/services.h"
#include "stories/stories_window.h"

// The initiation-cycle game: the introduction, the fourteen backs on the ring,
// the shuffle and the pick, which opens the diary editor on the cycle's page.
namespace varendil {

using namespace platform;

namespace {

// The look a link keeps once clicked, until a mouse move over the window turns it black again.
void clickedLook(Label* label)
{
    label->setForeColor(kBlue);
    label->setFontUnderline(false);
}

// Both bounds are included: 0..8 gives nine entries, and 9..13 gives the other five.
QString joinLines(const std::array<QString, 14>& list, std::size_t first, std::size_t last)
{
    QStringList lines;
    for (std::size_t i = first; i <= last; ++i) {
        lines.append(list[i]);
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

void StoriesWindow::onGameClicked()
{
    const StoriesProfile& p = profile_;
    setCaption(p.gameCaption);
    StoriesControls& k = c();
    k.introText->setVisible(true);
    k.runeList->setVisible(true);
    k.gamePicture->setVisible(false);
    // The texts are filled and the links swapped only when the program's language is this window's
    // own. Otherwise only the caption and the three visibilities above change.
    if (currentLanguage() == p.language) {
        const QStringList intro = {p.introHeading, content::cycleTexts(p.language).intro, p.listLead,
                                   joinLines(*p.cycleRuneList, 0, 8)};
        k.introText->setCaption(intro.join(QLatin1Char('\n')));
        k.runeList->setCaption(joinLines(*p.cycleRuneList, 9, 13));
        k.storyPanel->setVisible(false);
        k.panelTitle->setVisible(false);
        k.storyText->setVisible(false);
        k.nextStoryLink->setVisible(false);
        k.gameLink->setVisible(false);
        k.startLink->setVisible(true);
        clickedLook(k.gameLink);
    }
}

void StoriesWindow::onStartClicked()
{
    StoriesControls& k = c();
    k.introText->setVisible(false);
    k.runeList->setVisible(false);
    k.cycleHint->setCaption(content::cycleTexts(profile_.language).hint);
    k.cycleHint->setVisible(true);
    for (Image* back : k.stoneBacks) {
        back->setVisible(true);
    }
    k.gamePicture->setVisible(true);
    k.startLink->setVisible(false);
    k.shuffleLink->setVisible(true);
    clickedLook(k.startLink);
}

void StoriesWindow::onShuffleClicked()
{
    StoriesControls& k = c();
    clickedLook(k.shuffleLink);
    k.gamePicture->setVisible(false);
    for (Image* back : k.stoneBacks) {
        const double r1 = rnd();
        const double r2 = rnd();
        // With two arguments a back moves without being resized. The vertical value passes through
        // verticalTwips, so 800 becomes 750 on the Portuguese window.
        back->moveTwips(floorToInt(r1 * 2825) + 1810, verticalTwips(floorToInt(r2 * 2280) + 800));
        back->setEnabled(true);
    }
    k.shuffleLink->setCaption(profile_.shuffledCaption);
}

void StoriesWindow::onStoneBackClicked(int back)
{
    DiaryEditor& editor = DiaryEditor::instance();
    // Nothing changes if the user declines to drop unsaved diary edits.
    if (!editor.confirmUnsavedEdits()) {
        return;
    }
    StoriesControls& k = c();
    k.storyPanel->setVisible(true);
    k.panelTitle->setVisible(true);
    k.nextStoryLink->setVisible(true);
    k.shuffleLink->setVisible(false);
    k.stoneText->setVisible(true);
    k.cycleHint->setVisible(false);
    displayStone(back);
    // The page is cleared first, then read back and rebuilt around the stone text, then written
    // and shown.
    editor.writePage(QString());
    const QString page = cycleDiaryPage(editor.page(), k.stoneText->text());
    editor.writePage(page);
    editor.show();
}

// The fourteen display procedures differ only in the face and text they show;
// one table row per back serves them all.
void StoriesWindow::displayStone(int index)
{
    StoriesControls& k = c();
    // index is a back index, 0..13, from the click wired in buildGameControls. A face shown here
    // stays visible until the next-story link hides every face.
    k.stoneFaces[std::size_t(index)]->setVisible(true);
    k.stoneText->setText(content::cycleTexts(profile_.language).stones[std::size_t(index)]);
}

QString StoriesWindow::cycleDiaryPage(const QString& editorText, const QString& stoneText)
{
    namespace t = stories_texts;
    const QString b8(8, QLatin1Char(' '));
    const QString b16(16, QLatin1Char(' '));
    const QString tab(QLatin1Char('\t'));
    // Lines end in CR LF. The diary title, prompt and invitation follow the program's language,
    // while the stone text is in the window's own.
    const QString crlf = QStringLiteral("\r\n");
    const Language language = currentLanguage();
    ClockService& clock = *services().clock;
    QString page;
    page += b16 + t::kDiaryTitle[language] + crlf;
    page += b8 + t::kDiaryDay + clock.dateText() + crlf;
    page += b8 + t::kDiaryTime + clock.timeText() + crlf;
    page += editorText + tab + crlf;
    page += tab + stoneText + crlf;
    page += b8 + crlf;
    page += t::kCyclePrompt[language] + crlf;
    page += t::kCycleInvitation[language] + crlf;
    return page;
}

}  // namespace varendil
