/*
 * Builds the main window and, through the same class, every rune view, then answers the pointer
 * and the calls other windows make. buildControls creates the labels, photographs and picture
 * boxes back to front, and only then wires the command labels from kCommandLinks and the chart's
 * hot spots. Hovering over a command label turns it red and underlined; moving over the window or
 * either panel turns them all back to black. The remaining methods are single steps other windows
 * call in their own order.
 */
#include "main_window/main_window.h"
#include "main_window/placement.h"

#include <optional>

#include "consultation/consultation_window.h"
#include "consultation/language_captions.h"
#include "content/captions.h"
#include "content/chart_layout.h"
#include "content/language.h"
#include "content/pictures.h"
#include "editor/diary_editor.h"
#include "main_window/photographs.h"
#include "platform/label_design.h"
#include "welcome/welcome_window.h"

namespace varendil {

using namespace platform;

namespace {

// Both fonts are read only by buildControls: the command row uses the first and the panels use the
// second.
const FontSpec kCommandFont{.name = QStringLiteral("MS Sans Serif"), .size = 9.75, .italic = true};
const FontSpec kPanelFont{.name = QStringLiteral("MS Sans Serif"), .size = 12, .bold = true};

// How a command label answers the pointer: colour and underline per event.
struct LinkLook {
    OleColor color;
    bool underline;
};
// One row per command label: the member to reach, and the looks for mouse down and mouse up; an
// empty look leaves that event unwired.
struct CommandLinkRow {
    // A pointer to member, read as c.*label in wireCommandLinks, so one table serves every window.
    Label* MainWindowControls::*label;
    std::optional<LinkLook> mouseDown;
    std::optional<LinkLook> mouseUp;
    // The exit label keeps its hover colour when clicked.
    bool clickRecolours;
};

const LinkLook kHover{kRed, true};
const LinkLook kClicked{kBlue, false};

// Open, more, less and exit get no down or up look. Save goes black and underlined, while diary,
// close and stories go blue and underlined.
const std::array<CommandLinkRow, 8> kCommandLinks = {{
    {&MainWindowControls::openCommand, std::nullopt, std::nullopt, true},
    {&MainWindowControls::diaryCommand, LinkLook{kBlue, true}, LinkLook{kBlue, true}, true},
    {&MainWindowControls::saveCommand, LinkLook{kBlack, true}, LinkLook{kBlack, true}, true},
    {&MainWindowControls::closeCommand, LinkLook{kBlue, true}, LinkLook{kBlue, true}, true},
    {&MainWindowControls::moreCommand, std::nullopt, std::nullopt, true},
    {&MainWindowControls::lessCommand, std::nullopt, std::nullopt, true},
    {&MainWindowControls::storiesCommand, LinkLook{kBlue, true}, LinkLook{kBlue, true}, true},
    {&MainWindowControls::exitCommand, std::nullopt, std::nullopt, false},
}};

void applyLook(Label* label, const LinkLook& look)
{
    label->setForeColor(look.color);
    label->setFontUnderline(look.underline);
}

}  // namespace

MainWindow::MainWindow() : FormOf(QStringLiteral("mainWindow")) {}

MainWindow& MainWindow::instance()
{
    // The default instance is the main window; closedByDesktop tells it apart from a rune view by
    // comparing it with this.
    return forms().defaultInstance<MainWindow>();
}

Form::Design MainWindow::design() const
{
    // Client width and height come first, as PictureWindowForm's design fills the same two fields
    // from its layout.
    return Design{10995, 11520, QStringLiteral("Varendil"), kSysButtonHighlight, &content::mainIcon};
}

void MainWindow::buildControls(MainWindowControls& c, QWidget* w)
{
    // Back to front: a control made later lies in front of those made before.
    c.dateLine = makeLabel(w, {.name = QStringLiteral("dateLine"),
                               .place = {4560, 9795, 3255, 255},
                               .font = kCommandFont,
                               .caption = captions::kDateLineDesign,
                               .visible = false});
    // Has no caption at design time; writeLanguageCaptions writes the draw line for each language.
    c.drawHint = makeLabel(
        w, {.name = QStringLiteral("drawHint"), .place = {480, 5640, 7455, 1695}, .font = kPanelFont});
    c.readingPanel = makeLabel(w, {.name = QStringLiteral("readingPanel"),
                                   .place = {0, 6345, 8850, 1815},
                                   .font = kPanelFont,
                                   .foreColor = kBlack});
    // Hidden at design. onLoad moves it to 3800, clearPanelsForChart moves it to 5100 with height
    // 5300, and the more link shows it.
    c.advicePanel = makeLabel(w, {.name = QStringLiteral("advicePanel"),
                                  .place = {40, 5880, 8415, 4500},
                                  .font = kPanelFont,
                                  .visible = false});
    c.openCommand = makeLabel(w, {.name = QStringLiteral("openCommand"),
                                  .place = {3300, 9795, 1095, 255},
                                  .font = kCommandFont,
                                  .caption = captions::kOpenDesign});
    c.saveCommand = makeLabel(w, {.name = QStringLiteral("saveCommand"),
                                  .place = {4500, 9795, 855, 255},
                                  .font = kCommandFont,
                                  .foreColor = kSysWindowText,
                                  .caption = captions::kSaveDesign,
                                  .visible = false});
    c.closeCommand = makeLabel(w, {.name = QStringLiteral("closeCommand"),
                                   .place = {3300, 9795, 735, 255},
                                   .font = kCommandFont,
                                   .foreColor = kSysWindowText,
                                   .caption = captions::kClose.es,
                                   .visible = false});
    // Less and more share the spot at left 1920, and onMoreClicked and onLessClicked show one
    // while hiding the other.
    c.lessCommand = makeLabel(w, {.name = QStringLiteral("lessCommand"),
                                  .place = {1920, 9795, 855, 255},
                                  .font = kCommandFont,
                                  .caption = captions::kLessDesign,
                                  .transparent = false,
                                  .visible = false});
    c.moreCommand = makeLabel(w, {.name = QStringLiteral("moreCommand"),
                                  .place = {1920, 9795, 1215, 255},
                                  .font = kCommandFont,
                                  .caption = captions::kMore.es,
                                  .transparent = false,
                                  .visible = false});
    c.hintPanel = makeLabel(w, {.name = QStringLiteral("hintPanel"),
                                .place = {600, 5520, 5895, 615},
                                .font = kPanelFont,
                                .caption = captions::kHint.es,
                                .transparent = false});
    c.diaryCommand = makeLabel(w, {.name = QStringLiteral("diaryCommand"),
                                   .place = {6000, 9795, 1335, 255},
                                   .font = kCommandFont,
                                   .caption = captions::kDiaryDesign,
                                   .transparent = false});
    c.storiesCommand = makeLabel(w, {.name = QStringLiteral("storiesCommand"),
                                     .place = {0, 9795, 1695, 255},
                                     .font = kCommandFont,
                                     .caption = captions::kStoriesDesign});
    // Forty-two photographs, one per slot, each sized by photographBox from the slot's outcome.
    // They start at the corner, and onLoad hides them and moves them to kPhotographLeft.
    for (int k = 0; k < 42; ++k) {
        auto* image = new Image(w);
        const QSize box = photographBox(k);
        image->moveTwips(0, 0, box.width(), box.height());
        // k is captured by value, so each image's function returns its own slot's photograph.
        image->setPicture([k]() -> const QImage& { return content::runePhotograph(k); });
        c.photographs[std::size_t(k)] = image;
    }
    // Made after the photographs, so by the back-to-front rule the exit label lies in front of
    // them.
    c.exitCommand = makeLabel(w, {.name = QStringLiteral("exitCommand"),
                                  .place = {7680, 9795, 1695, 255},
                                  .font = kCommandFont,
                                  .foreColor = kSysWindowText,
                                  .caption = captions::kExitDesign});

    // Picture boxes are windows of their own and lie in front of every label and image.
    c.banner = new PictureBox(w);
    c.banner->setObjectName(QStringLiteral("banner"));
    c.banner->moveTwips(120, 6360, 7815, 1695);
    c.banner->setPicture(&content::bannerPicture);
    c.banner->setToolTip(captions::kBannerTooltip.es);
    c.banner->setVisible(false);

    c.chart = new PictureBox(w);
    c.chart->moveTwips(720, 120, 6855, 4815);
    c.chart->setPicture(&content::boardPicture);
    // The last rune's hot spot is in front, the first rune's at the back.
    for (int n = 0; n < 24; ++n) {
        // Each hot spot's box comes from kChartCells and is measured inside the chart, its parent,
        // not inside the window.
        const content::ChartCell& row = content::kChartCells[std::size_t(n)];
        auto* spot = new Label(c.chart);
        spot->setObjectName(QStringLiteral("hotSpot[%1]").arg(n));
        spot->moveTwips(row.left, row.top, row.width, row.height);
        c.hotSpot[std::size_t(n)] = spot;
    }

    // Wiring comes last because it reads every label pointer set above, and those pointers are
    // null until then.
    wireCommandLinks(c);
    wireHotSpots(c);
    c.advicePanel->onMouseMove = [this](const MouseArgs&) { onAdvicePanelMouseMove(); };
    c.readingPanel->onMouseMove = [this](const MouseArgs&) { onReadingPanelMouseMove(); };
}

void MainWindow::wireCommandLinks(MainWindowControls& c)
{
    for (const CommandLinkRow& row : kCommandLinks) {
        Label* label = c.*(row.label);
        // Every command label, exit included, turns red and underlined on hover.
        label->onMouseMove = [label](const MouseArgs&) { applyLook(label, kHover); };
        if (row.mouseDown) {
            label->onMouseDown = [label, look = *row.mouseDown](const MouseArgs&) { applyLook(label, look); };
        }
        if (row.mouseUp) {
            label->onMouseUp = [label, look = *row.mouseUp](const MouseArgs&) { applyLook(label, look); };
        }
        if (row.clickRecolours) {
            label->onClick = [label] { applyLook(label, kClicked); };
        }
    }
    c.moreCommand->onClick = [this] { onMoreClicked(); };
    c.lessCommand->onClick = [this] { onLessClicked(); };
    c.diaryCommand->onClick = [this] { onDiaryClicked(); };
    c.openCommand->onClick = [this] { onOpenClicked(); };
    c.saveCommand->onClick = [this] { onSaveClicked(); };
    c.closeCommand->onClick = [this] { onCloseClicked(); };
    c.storiesCommand->onClick = [this] { onStoriesClicked(); };
    c.exitCommand->onClick = [this] { onExitClicked(); };
}

void MainWindow::onLoad()
{
    MainWindowControls& k = c();
    k.advicePanel->setTop(3800);
    for (Image* image : k.photographs) {
        image->setStretch(true);
    }
    // Every photograph stays hidden, borderless and at kPhotographLeft, top 0, until something
    // shows it.
    for (Image* image : k.photographs) {
        image->setVisible(false);
        image->setBorderStyle(0);
        image->moveTwips(kPhotographLeft, 0);
    }
    k.diaryCommand->setVisible(true);
    // The more link is built with the Spanish caption and is rewritten here in the current
    // language.
    k.moreCommand->setCaption(captions::kMore[currentLanguage()]);
    // drawHint moves from its design top of 5640 to 6380.
    k.drawHint->setTop(6380);
}

void MainWindow::onActivate()
{
    // Activating any instance, rune views included, unloads the welcome window.
    WelcomeWindow::instance().unload();
}

void MainWindow::onUnload()
{
    // Each instance that unloads, rune views included, unloads the diary editor too.
    DiaryEditor::instance().unload();
}

void MainWindow::onMouseMove(const MouseArgs&)
{
    resetCommandLinks();
}

void MainWindow::onAdvicePanelMouseMove()
{
    resetCommandLinks();
}

void MainWindow::onReadingPanelMouseMove()
{
    c().readingPanel->setForeColor(kBlack);
    resetCommandLinks();
}

void MainWindow::resetCommandLinks()
{
    MainWindowControls& k = c();
    // Nine labels: the eight from kCommandLinks plus dateLine, which has no hover look but is
    // reset anyway.
    for (Label* label : {k.openCommand, k.diaryCommand, k.saveCommand, k.closeCommand, k.moreCommand,
                         k.lessCommand, k.dateLine, k.storiesCommand, k.exitCommand}) {
        label->setForeColor(kBlack);
        label->setFontUnderline(false);
    }
}

void MainWindow::clearPanelsForChart()
{
    // The consultation window's hint is cancelled first. Then the reading panel, close label, hint
    // and banner hide, and the advice panel becomes the empty chart panel.
    ConsultationWindow::instance().cancelHint();
    MainWindowControls& k = c();
    k.readingPanel->setVisible(false);
    k.closeCommand->setVisible(false);
    k.hintPanel->setVisible(false);
    k.advicePanel->setVisible(true);
    k.drawHint->setVisible(false);
    // The advice panel is reused under the chart at top 5100 and height 5300, with an empty
    // caption until writeLanguageCaptions gives it one.
    k.advicePanel->setTop(5100);
    k.advicePanel->setHeight(5300);
    k.advicePanel->setCaption(QString());
    k.banner->setVisible(false);
}

void MainWindow::placeHintAndReadingPanel()
{
    MainWindowControls& k = c();
    k.hintPanel->setTop(5700);
    k.readingPanel->setLeft(0);
    k.hintPanel->setVisible(true);
}

void MainWindow::showBanner()
{
    c().banner->setVisible(true);
}

void MainWindow::writeHint()
{
    c().hintPanel->setCaption(captions::kHint[currentLanguage()]);
}

void MainWindow::writeLanguageCaptions(const LanguageCaptionSet& set, Language language)
{
    MainWindowControls& k = c();
    // Every caption comes from the same set indexed by one language, and the chart is shown even
    // when the set has no chart panel text.
    k.hintPanel->setCaption(set.hint[language]);
    k.drawHint->setCaption(set.drawLine[language]);
    k.banner->setToolTip(set.bannerTooltip[language]);
    k.moreCommand->setCaption(set.more[language]);
    k.exitCommand->setCaption(set.exit[language]);
    k.chart->setVisible(true);
    setRuneTooltips(language);
    // A language whose set has no chart panel leaves the advice panel's caption as it was, which
    // is empty after clearPanelsForChart.
    if (const std::optional<QString>& chartPanel = set.chartPanel[language]) {
        k.advicePanel->setCaption(*chartPanel);
    }
}

void MainWindow::writeEntryTexts(Language language)
{
    // In Spanish the exit label keeps whatever caption it has; the tooltips are written for every
    // language.
    if (language != Language::Spanish) {
        c().exitCommand->setCaption(captions::kExit.pt);
    }
    setRuneTooltips(language);
}

void MainWindow::offerExit()
{
    c().exitCommand->setVisible(true);
}

void MainWindow::offerDiary()
{
    c().diaryCommand->setVisible(true);
}

void MainWindow::offerStories()
{
    c().storiesCommand->setVisible(true);
}

void MainWindow::hideLessLink()
{
    c().lessCommand->setVisible(false);
}

void MainWindow::returnFromEditor()
{
    MainWindowControls& k = c();
    k.diaryCommand->setVisible(true);
    k.storiesCommand->setVisible(true);
    k.exitCommand->setVisible(true);
    setVisible(true);
}

void MainWindow::onMoreClicked()
{
    MainWindowControls& k = c();
    applyLook(k.moreCommand, kClicked);
    for (Image* image : k.photographs) {
        image->moveTwips(kPhotographLeft, 0);
    }
    // The reading panel grows to 5815 from the 1150 the less link sets, and the advice panel
    // appears with it.
    k.readingPanel->setHeight(5815);
    k.advicePanel->setVisible(true);
    k.moreCommand->setVisible(false);
    k.lessCommand->setVisible(true);
    // The less link gets kLessAfterMore, a single caption that is not indexed by language, unlike
    // the more link's caption.
    k.lessCommand->setCaption(captions::kLessAfterMore);
}

void MainWindow::onLessClicked()
{
    MainWindowControls& k = c();
    applyLook(k.lessCommand, kClicked);
    for (Image* image : k.photographs) {
        image->moveTwips(kPhotographLeft, 0);
    }
    k.readingPanel->setHeight(1150);
    k.advicePanel->setVisible(false);
    k.lessCommand->setVisible(false);
    k.moreCommand->setVisible(true);
    // The more link's caption is written again in the current language each time the link returns.
    k.moreCommand->setCaption(captions::kMore[currentLanguage()]);
}

}  // namespace varendil
