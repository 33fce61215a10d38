/*
 * Builds and runs the stories windows: one StoriesWindow implementation, set up by a
 * StoriesProfile, shows the lines of a stories file one at a time and hosts the initiation game.
 * buildControls makes every control back to front and wires their events. onLoad hides the game,
 * places the window and loads the profile's file; its stories then advance on the timer or the
 * next-story link and wrap round after the last. Hover handlers recolour the links, and
 * joinStoriesToBlink hands three links of each window to ConsultationWindow's blinking list.
 */
#include "stories/stories_window.h"

#include <cmath>

#include "consultation/consultation_window.h"
#include "content/pictures.h"
#include "content/stories_texts.h"
#include "editor/diary_editor.h"
#include "main_window/main_window.h"
#include "platform/label_design.h"
#include "platform/services.h"
#include "stories/stories_file.h"

namespace varendil {

using namespace platform;

namespace {

const FontSpec kTitleFont{.name = QStringLiteral("Segoe Script"), .size = 21.75, .italic = true};
const FontSpec kTextFont{.name = QStringLiteral("MS Sans Serif"), .size = 12, .bold = true};
const FontSpec kLinkFont{.name = QStringLiteral("MS Sans Serif"), .size = 8.25, .italic = true};

// The setting that decides whether onLoad reads a stories file at all.
const QString kSettingSection = QStringLiteral("Opción");
const QString kSettingKey = QStringLiteral("Mostrar todos los relatos");

// Returns the control it was given, so creation and placement fit in one expression.
template <class T>
T* place(T* control, const TwipsRect& r)
{
    control->moveTwips(r.left, r.top, r.width, r.height);
    return control;
}

LabelDesign link(const QString& name, const TwipsRect& place, const StoriesCaption& text, OleColor color,
                 bool visible)
{
    return {.name = name,
            .place = place,
            .font = kLinkFont,
            .foreColor = color,
            .caption = text.caption,
            .toolTip = text.tooltip,
            .visible = visible};
}

// A text of the game, shown once a game is on.
LabelDesign gameText(const QString& name, const TwipsRect& place)
{
    return {.name = name, .place = place, .font = kTextFont, .visible = false};
}

TextBox* makeTextBox(QWidget* parent, const TwipsRect& r)
{
    auto* box = place(new TextBox(parent), r);
    box->setFont(kTextFont);
    // The panel only shows stories and stone texts: typing there would be lost
    // at the next story anyway.
    box->setReadOnly(true);
    return box;
}

void look(Label* label, OleColor color, bool underline)
{
    label->setForeColor(color);
    label->setFontUnderline(underline);
}

// A setting that is not a whole number counts as its default.
int showAllStoriesSetting()
{
    // The text is trimmed before parsing, so " 0 " reads as 0 and turns stories off, while "no"
    // reads as the default 1.
    const QString text = services().settings->get(kSettingSection, kSettingKey, QStringLiteral("1"));
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 1;
}

}  // namespace

StoriesWindow::StoriesWindow(const StoriesProfile& profile) : FormOf(profile.formName), profile_(profile) {}

Form::Design StoriesWindow::design() const
{
    return Design{10995, 11520, profile_.caption, profile_.backColor, profile_.icon};
}

void StoriesWindow::buildControls(StoriesControls& c, QWidget* w)
{
    const StoriesProfile& p = profile_;
    c.storyTimer = std::make_unique<Timer>(*this, 40000, p.storyTimerEnabledAtDesign);
    c.storyTimer->onTimer = [this] { onStoryTimer(); };

    // Back to front: a control made later lies in front of those made before.
    buildGameControls(c, w);
    LabelDesign nextStory =
        link(QStringLiteral("nextStoryLink"), p.nextStoryLink, p.nextStoryText, kBlack, true);
    // link() takes no alignment, so these two labels set it afterwards; the start and shuffle
    // links keep the default.
    nextStory.alignment = p.storyLinkAlignment;
    c.nextStoryLink = makeLabel(w, nextStory);
    LabelDesign game = link(QStringLiteral("gameLink"), p.gameLink, p.gameText, kBlack, true);
    game.alignment = p.storyLinkAlignment;
    c.gameLink = makeLabel(w, game);
    c.startLink =
        makeLabel(w, link(QStringLiteral("startLink"), p.startLink, p.startText, p.gameLinkColor, false));
    c.shuffleLink = makeLabel(
        w, link(QStringLiteral("shuffleLink"), p.shuffleLink, p.shuffleText, p.gameLinkColor, false));
    c.leaveLink = makeLabel(w, {.name = QStringLiteral("leaveLink"),
                                .place = p.leaveLink,
                                .font = FontSpec{.name = QStringLiteral("Segoe Script"),
                                                 .size = p.leaveLinkFontSize,
                                                 .bold = true,
                                                 .italic = true},
                                .foreColor = kBlack,
                                .caption = p.leaveText});

    // The story panel is a window of its own and lies in front of every label and image.
    c.storyPanel = place(new PictureBox(w), p.storyPanel);
    c.storyPanel->setBackColor(p.panelBackColor);
    c.storyPanel->setPicture(&content::lionPicture);
    c.panelTitle = makeLabel(c.storyPanel, {.name = QStringLiteral("panelTitle"),
                                            .place = p.panelTitle,
                                            .font = kTitleFont,
                                            .caption = stories_texts::kPanelTitle,
                                            .transparent = false,
                                            .backColor = p.panelBackColor});
    // The faces are made at the panel's corner at their design sizes. onLoad then stretches, hides
    // and moves every one to a single spot.
    for (int k = 0; k < 14; ++k) {
        auto* face = new Image(c.storyPanel);
        const QSize size = p.faceSizes[std::size_t(k)];
        face->moveTwips(0, 0, size.width(), size.height());
        // k is captured by value, so each face keeps its own index when its picture is fetched.
        face->setPicture([k]() -> const QImage& { return content::initiationStonePicture(k); });
        c.stoneFaces[std::size_t(k)] = face;
    }
    c.storyText = makeTextBox(c.storyPanel, p.storyText);
    c.storyText->setText(p.storyTextDesign);
    c.stoneText = makeTextBox(c.storyPanel, p.stoneText);
    c.stoneText->setBackColor(kSysButtonHighlight);
    c.stoneText->setVisible(false);

    // Must run after the labels, the panel and the story text exist, because it sets their
    // handlers at once.
    wireLinkColours(c);
    c.nextStoryLink->onClick = [this] { onNextStoryClicked(); };
    c.leaveLink->onClick = [this] { onLeaveClicked(); };
    c.gameLink->onClick = [this] { onGameClicked(); };
    c.startLink->onClick = [this] { onStartClicked(); };
    c.shuffleLink->onClick = [this] { onShuffleClicked(); };
}

void StoriesWindow::buildGameControls(StoriesControls& c, QWidget* w)
{
    const StoriesProfile& p = profile_;
    c.gamePicture = place(new Image(w), p.gamePicture);
    c.gamePicture->setStretch(true);
    c.gamePicture->setPicture(&content::ringPicture);
    c.gamePicture->setVisible(false);
    // Backs are made from the last entry of backsFrontToBack to the first, so the first entry,
    // made last, lies in front. With the Spanish order, back 10 is made first and back 13 last.
    for (auto it = p.backsFrontToBack.rbegin(); it != p.backsFrontToBack.rend(); ++it) {
        const int k = *it;
        auto* back = new Image(w);
        const QPoint at = p.backPositions[std::size_t(k)];
        // Every back is 750 by 795 whatever the profile; only its place differs.
        back->moveTwips(at.x(), at.y(), 750, 795);
        back->setStretch(true);
        back->setPicture(&content::stoneBack);
        back->onClick = [this, k] { onStoneBackClicked(k); };
        // Moving over a back restarts the story timer, as a move over the window does.
        back->onMouseMove = [this](const MouseArgs&) { resumeStories(); };
        c.stoneBacks[std::size_t(k)] = back;
    }
    // Made after the backs, so these labels lie in front of them.
    c.cycleHint = makeLabel(w, gameText(QStringLiteral("cycleHint"), p.cycleHint));
    c.introText = makeLabel(w, gameText(QStringLiteral("introText"), p.introText));
    c.runeList = makeLabel(w, gameText(QStringLiteral("runeList"), p.runeList));
}

void StoriesWindow::wireLinkColours(StoriesControls& c)
{
    // These handlers hold c by reference and read its pointers when they run, so c must stay alive
    // while they can run.
    c.storyPanel->onMouseMove = [&c](const MouseArgs&) {
        look(c.gameLink, kBlack, false);
        look(c.nextStoryLink, kBlack, false);
    };
    c.storyText->onMouseMove = [&c](const MouseArgs&) {
        for (Label* l : {c.gameLink, c.nextStoryLink, c.startLink, c.shuffleLink, c.leaveLink}) {
            look(l, kBlack, false);
        }
    };
    c.introText->onMouseMove = [&c](const MouseArgs&) {
        look(c.startLink, kBlack, false);
        look(c.shuffleLink, kBlack, false);
    };
    // Each of these links turns red and underlined under the mouse. Moves over the window, the
    // panel, the story text or the introduction turn them back to black.
    for (Label* l : {c.gameLink, c.nextStoryLink, c.shuffleLink, c.leaveLink}) {
        l->onMouseMove = [l](const MouseArgs&) { look(l, kRed, true); };
    }
    // The start link lights the shuffle link too; both profiles give the two links the same place.
    c.startLink->onMouseMove = [&c](const MouseArgs&) {
        look(c.startLink, kRed, true);
        look(c.shuffleLink, kRed, true);
    };
    // The press colour is copied from the profile when the wiring runs.
    c.nextStoryLink->onMouseDown = [&c, color = profile_.nextStoryPressColor](const MouseArgs&) {
        look(c.nextStoryLink, color, true);
    };
    c.nextStoryLink->onMouseUp = [&c](const MouseArgs&) { look(c.nextStoryLink, kBlue, true); };
}

void StoriesWindow::onLoad()
{
    randomize();
    StoriesControls& k = c();
    // All faces go hidden to one spot; displayStone later shows only the picked one.
    for (Image* face : k.stoneFaces) {
        face->setStretch(true);
        face->setVisible(false);
        face->moveTwips(2640, 2160);
    }
    for (Image* back : k.stoneBacks) {
        back->setVisible(false);
        back->setEnabled(false);
    }
    // Together these move the window to the corner. The first keeps the left and zeroes the top;
    // the second zeroes the left and keeps the top just set.
    moveTwips(leftTwips(), 0);
    moveTwips(0, topTwips());
    // With the setting at 0 no file is read, and the story text keeps its design text.
    if (showAllStoriesSetting() == 0) {
        return;
    }
    // An empty path from findShippedFile and an unreadable file both land here, showing the
    // profile's message with the file's name.
    if (!loadStoriesFile(services().folders->findShippedFile(profile_.storiesFileName))) {
        k.storyText->setText(profile_.missingFileMessage(profile_.storiesFileName));
    }
}

bool StoriesWindow::loadStoriesFile(const QString& path)
{
    if (path.isEmpty()) {
        return false;
    }
    // A file that exists but cannot be read counts as missing.
    std::optional<QByteArray> bytes = services().files->readAll(path);
    if (!bytes) {
        return false;
    }
    // The new file replaces any earlier one, and a story shows at once instead of waiting for the
    // timer.
    storiesFile_ = StoriesFile(*std::move(bytes));
    showNextStory();
    return true;
}

void StoriesWindow::showNextStory()
{
    // currentStory_ counts from 1 and wraps. With three stories, 3 becomes 4, which is past the
    // end, so it goes back to 1. With no stories it is set to 1 each time, and showCurrentStory
    // shows nothing.
    ++currentStory_;
    if (currentStory_ > storiesFile_.size()) {
        currentStory_ = 1;
    }
    showCurrentStory();
}

void StoriesWindow::showCurrentStory()
{
    // The index always names a story once there are any; the bound check only
    // keeps an outside call before the first story from reading past the list.
    if (!storiesFile_.isEmpty() && currentStory_ >= 1 && currentStory_ <= storiesFile_.size()) {
        // StoriesFile counts from 0, hence the minus one; the story comes back cut at
        // kStoryMaxLength.
        c().storyText->setText(storiesFile_.story(currentStory_ - 1));
    }
}

void StoriesWindow::onStoryTimer()
{
    showNextStory();
}

// The leave link keeps its look here; the story text's handler is the one that resets it.
void StoriesWindow::onMouseMove(const MouseArgs&)
{
    StoriesControls& k = c();
    for (Label* l : {k.gameLink, k.nextStoryLink, k.startLink, k.shuffleLink}) {
        look(l, kBlack, false);
    }
    k.storyTimer->setEnabled(true);
}

void StoriesWindow::resumeStories()
{
    c().storyTimer->setEnabled(true);
}

void StoriesWindow::onNextStoryClicked()
{
    StoriesControls& k = c();
    k.stoneText->setVisible(false);
    k.gamePicture->setVisible(false);
    look(k.nextStoryLink, kBlue, false);
    for (Image* face : k.stoneFaces) {
        face->setVisible(false);
    }
    k.storyText->setVisible(true);
    for (Image* back : k.stoneBacks) {
        back->setVisible(false);
    }
    // The timer stays off until a mouse move over the window or over a back turns it on again.
    k.storyTimer->setEnabled(false);
    showNextStory();
}

void StoriesWindow::onLeaveClicked()
{
    if (!DiaryEditor::instance().confirmUnsavedEdits()) {
        return;
    }
    // Once the user agrees, the main window comes back and offers to exit; then the diary editor
    // and this window are unloaded, in that order.
    look(c().leaveLink, kBlue, false);
    MainWindow& main = MainWindow::instance();
    main.show();
    main.setVisible(true);
    main.offerExit();
    DiaryEditor::instance().unload();
    unload();
}

void StoriesWindow::onUnload()
{
    MainWindow::instance().offerStories();
}

int StoriesWindow::verticalTwips(int value) const
{
    // Scales a design value by verticalUnit and rounds to the nearest: 800 × 0.936877 = 749.50
    // gives 750 on the Portuguese window, and Spanish values pass unchanged.
    return int(std::lround(value * profile_.verticalUnit));
}

SpanishStoriesWindow::SpanishStoriesWindow() : StoriesWindow(spanishStoriesProfile()) {}

SpanishStoriesWindow& SpanishStoriesWindow::instance()
{
    return forms().defaultInstance<SpanishStoriesWindow>();
}

PortugueseStoriesWindow::PortugueseStoriesWindow() : StoriesWindow(portugueseStoriesProfile()) {}

PortugueseStoriesWindow& PortugueseStoriesWindow::instance()
{
    return forms().defaultInstance<PortugueseStoriesWindow>();
}

std::vector<std::function<void(bool bluePhase)>> StoriesWindow::blinkingLabels(
    const std::function<StoriesWindow&()>& instance)
{
    std::vector<std::function<void(bool bluePhase)>> rows;
    for (Label* StoriesControls::*link :
         {&StoriesControls::startLink, &StoriesControls::nextStoryLink, &StoriesControls::shuffleLink}) {
        // instance is called on each blink rather than now, so the window is looked up when the
        // row runs. link is a member pointer choosing which of the three labels blinks.
        rows.push_back([instance, link](bool bluePhase) { instance().blinkLink(link, bluePhase); });
    }
    return rows;
}

// bluePhase picks blue, otherwise black; the underline is left as it is.
void StoriesWindow::blinkLink(Label* StoriesControls::*link, bool bluePhase)
{
    (c().*link)->setForeColor(bluePhase ? kBlue : kBlack);
}

void joinStoriesToBlink()
{
    // The flag makes later calls add nothing, so each link joins the list once: six rows, three
    // per window.
    static bool joined = false;
    if (joined) {
        return;
    }
    joined = true;
    auto& rows = ConsultationWindow::blinkingLabels();
    const std::function<StoriesWindow&()> instances[] = {
        []() -> StoriesWindow& { return SpanishStoriesWindow::instance(); },
        []() -> StoriesWindow& { return PortugueseStoriesWindow::instance(); },
    };
    for (const auto& instance : instances) {
        for (auto& row : StoriesWindow::blinkingLabels(instance)) {
            rows.push_back(std::move(row));
        }
    }
}

}  // namespace varendil
