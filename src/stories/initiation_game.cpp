#include "app/app.h"
#include "content/cycle_texts.h"
#include "content/stories_texts.h"
#include "editor/diary_editor.h"
#include "platform/services.h"
#include "stories/stories_window.h"

// The initiation-cycle game: the introduction, the fourteen backs on the ring,
// the shuffle and the pick, which opens the diary editor on the cycle's page.
namespace varendil {

using namespace platform;

namespace {

void clickedLook(Label* label)
{
    label->setForeColor(kBlue);
    label->setFontUnderline(false);
}

QString joinLines(const std::array<QString, 14>& list, std::size_t first, std::size_t last)
{
    QStringList lines;
    for (std::size_t i = first; i <= last; ++i) {
        lines.append(list[i]);
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

void StoriesWindow::Label2_Click()
{
    const StoriesProfile& p = profile_;
    setCaption(p.gameCaption);
    StoriesControls& k = c();
    k.Label5->setVisible(true);
    k.Label7->setVisible(true);
    k.Image3->setVisible(false);
    if (Module1::Espanol == p.ownEspanol) {
        const QStringList intro = {p.introHeading, content::cycleTexts(p.language).intro, p.listLead,
                                   joinLines(*p.cycleRuneList, 0, 8)};
        k.Label5->setCaption(intro.join(QLatin1Char('\n')));
        k.Label7->setCaption(joinLines(*p.cycleRuneList, 9, 13));
        k.Picture1->setVisible(false);
        k.Label1->setVisible(false);
        k.Text2->setVisible(false);
        k.Label3->setVisible(false);
        k.Label2->setVisible(false);
        k.Label4->setVisible(true);
        clickedLook(k.Label2);
    }
}

void StoriesWindow::Label4_Click()
{
    StoriesControls& k = c();
    k.Label5->setVisible(false);
    k.Label7->setVisible(false);
    k.Label10->setCaption(content::cycleTexts(profile_.language).hint);
    k.Label10->setVisible(true);
    for (Image* back : k.Image1) {
        back->setVisible(true);
    }
    k.Image3->setVisible(true);
    k.Label4->setVisible(false);
    k.Label6->setVisible(true);
    clickedLook(k.Label4);
}

void StoriesWindow::Label6_Click()
{
    StoriesControls& k = c();
    clickedLook(k.Label6);
    k.Image3->setVisible(false);
    for (Image* back : k.Image1) {
        const double r1 = Rnd();
        const double r2 = Rnd();
        back->Move(Int(r1 * 2825) + 1810, verticalTwips(Int(r2 * 2280) + 800));
        back->setEnabled(true);
    }
    k.Label6->setCaption(profile_.shuffledCaption);
}

void StoriesWindow::Image1_Click(int index)
{
    frmEdito1& editor = frmEdito1::DefaultInstance();
    if (!editor.ConfirmUnsavedEdits()) {
        return;
    }
    StoriesControls& k = c();
    k.Picture1->setVisible(true);
    k.Label1->setVisible(true);
    k.Label3->setVisible(true);
    k.Label6->setVisible(false);
    k.Text1->setVisible(true);
    k.Label10->setVisible(false);
    DisplayStone(index);
    editor.c().txtEdit->setText(QString());
    const QString page = cycleDiaryPage(editor.c().txtEdit->Text(), k.Text1->Text());
    editor.c().txtEdit->setText(page);
    editor.Show();
}

// The fourteen display procedures differ only in the face and text they show;
// one table row per back serves them all.
void StoriesWindow::DisplayStone(int index)
{
    StoriesControls& k = c();
    k.Image2[std::size_t(index)]->setVisible(true);
    k.Text1->setText(content::cycleTexts(profile_.language).stones[std::size_t(index)]);
}

QString StoriesWindow::cycleDiaryPage(const QString& editorText, const QString& stoneText)
{
    namespace t = stories_texts;
    const QString b8(8, QLatin1Char(' '));
    const QString b16(16, QLatin1Char(' '));
    const QString tab(QLatin1Char('\t'));
    const QString crlf = QStringLiteral("\r\n");
    const bool spanish = Module1::Espanol == -1;
    ClockService& clock = *services().clock;
    QString page;
    page += b16 + (spanish ? t::kDiaryTitleEs : t::kDiaryTitlePt) + crlf;
    page += b8 + t::kDiaryDay + clock.dateText() + crlf;
    page += b8 + t::kDiaryTime + clock.timeText() + crlf;
    page += editorText + tab + crlf;
    page += tab + stoneText + crlf;
    page += b8 + crlf;
    page += (spanish ? t::kCyclePromptEs : t::kCyclePromptPt) + crlf;
    page += (spanish ? t::kCycleInvitationEs : t::kCycleInvitationPt) + crlf;
    return page;
}

}  // namespace varendil
