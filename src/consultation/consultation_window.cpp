#include "consultation/consultation_window.h"

#include "consultation/end_of_draw.h"
#include "consultation/language_captions.h"
#include "consultation/reading_layout.h"
#include "content/captions.h"
#include "content/language.h"
#include "content/pictures.h"
#include "content/readings.h"
#include "editor/diary_editor.h"
#include "main_window/main_window.h"
#include "main_window/picture_windows.h"
#include "platform/services.h"
#include "stories/stories_window.h"
#include "welcome/welcome_window.h"

namespace varendil {

using namespace platform;

namespace {

const FontSpec kLanguageLinkFont{QStringLiteral("MS Sans Serif"), 9.75, true, true, true, false};
const FontSpec kLinkFont{QStringLiteral("MS Sans Serif"), 12, true, false, false, false};

const QString kConsultCaption = QStringLiteral(
    "Click aqui para consultar....            Rúnar rádh rett radh..                           ( Runas "
    "susurren el "
    "secreto correcto)");
const QString kShuffleCaption =
    QStringLiteral("Click aqui para mezclar nuevamente....                           Rúnar rádh rett radh..");
const QString kInstructionCaption = QStringLiteral(" CliCK en la runa que ud. desee...");

Label* makeLink(QWidget* parent, int left, int top, int width, int height, const QString& caption,
                const FontSpec& font, bool visible)
{
    auto* label = new Label(parent);
    label->Move(left, top, width, height);
    label->setFont(font);
    label->setCaption(caption);
    label->setVisible(visible);
    return label;
}

}  // namespace

ConsultationWindow::ConsultationWindow() : FormOf(QStringLiteral("consultationWindow")) {}

ConsultationWindow& ConsultationWindow::DefaultInstance()
{
    return forms().defaultInstance<ConsultationWindow>();
}

Form::Design ConsultationWindow::design() const
{
    return Design{10995, 11520, QStringLiteral("Form5"), kSysButtonHighlight, nullptr};
}

void ConsultationWindow::buildControls(ConsultationControls& c, QWidget* w)
{
    // Back to front: stone 1 at the very back, up to stone 41, then stone 0 in
    // front of every other stone.
    for (int k : [] {
             std::array<int, 42> order{};
             for (int i = 0; i < 41; ++i) {
                 order[std::size_t(i)] = i + 1;
             }
             order[41] = 0;
             return order;
         }()) {
        auto* stone = new Image(w);
        stone->Move(0, 0, 975, 1020);
        stone->setStretch(true);
        stone->setPicture(&content::stoneBack);
        stone->onClick = [this, k] { onStoneClicked(k); };
        c.stones[std::size_t(k)] = stone;
    }
    c.consultLink = makeLink(w, 3240, 9000, 4575, 975, kConsultCaption, kLinkFont, true);
    c.shuffleLink = makeLink(w, 3360, 9000, 4215, 855, kShuffleCaption, kLinkFont, false);
    c.instruction = makeLink(w, 3360, 9120, 4335, 615, kInstructionCaption, kLinkFont, false);
    c.spanishLink = makeLink(w, 4800, 10320, 1095, 255, captions::kLinkSpanish.es, kLanguageLinkFont, true);
    c.portugueseLink =
        makeLink(w, 7320, 10320, 1095, 255, captions::kLinkPortugueseWelcome.es, kLanguageLinkFont, true);
    c.cover = new Image(w);
    c.cover->Move(2160, 960, 6570, 7620);
    c.cover->setPicture(&content::coverPicture);

    c.hintTimer = std::make_unique<Timer>(*this, 5000, true);
    c.blinkBlueTimer = std::make_unique<Timer>(*this, 500, true);
    c.blinkBackTimer = std::make_unique<Timer>(*this, 300, true);
    c.hintTimer->onTimer = [this] { onHintTimer(); };
    c.blinkBlueTimer->onTimer = [this] { onBlinkBlueTimer(); };
    c.blinkBackTimer->onTimer = [this] { onBlinkBackTimer(); };

    c.consultLink->onClick = [this] { onConsultClicked(); };
    c.shuffleLink->onClick = [this] { onShuffleClicked(); };
    c.consultLink->onMouseMove = [this](const MouseArgs&) { onConsultLinkMouseMove(); };
    c.spanishLink->onClick = [this] { onSpanishClicked(); };
    c.portugueseLink->onClick = [this] { onPortugueseClicked(); };
    c.shuffleLink->onMouseMove = [l = c.shuffleLink](const MouseArgs&) { l->setForeColor(kBlue); };
    for (Label* l : {c.spanishLink, c.portugueseLink}) {
        l->onMouseMove = [l](const MouseArgs&) {
            l->setForeColor(kRed);
            l->setFontUnderline(true);
        };
    }
}

void ConsultationWindow::Form_Load()
{
    WelcomeWindow::DefaultInstance().Unload();
    Randomize();
    for (Image* stone : c().stones) {
        stone->setEnabled(false);
        stone->setVisible(false);
    }
    layOut(Area::StartUp);
}

void ConsultationWindow::Form_MouseMove(const MouseArgs&)
{
    SpanishStoriesWindow::DefaultInstance().c().storyTimer->setEnabled(true);
    PortugueseStoriesWindow::DefaultInstance().c().storyTimer->setEnabled(true);
    ConsultationControls& k = c();
    for (Label* l : {k.consultLink, k.shuffleLink, k.spanishLink, k.portugueseLink}) {
        l->setForeColor(kBlack);
        l->setFontUnderline(false);
    }
}

void ConsultationWindow::layOut(Area area)
{
    const bool startUp = area == Area::StartUp;
    for (Image* stone : c().stones) {
        const double r1 = Rnd();
        const double r2 = Rnd();
        const int left = startUp ? Int(r1 * 5325) + 3010 : Int(r1 * 6325) + 1000;
        const int top = startUp ? Int(r2 * 6280) + 1385 : Int(r2 * 6280) + 300;
        stone->Move(left, top);
    }
}

void ConsultationWindow::unloadPictureAndStoriesWindows()
{
    HagalazWindow::DefaultInstance().Unload();
    SoweloWindow::DefaultInstance().Unload();
    SpanishStoriesWindow::DefaultInstance().Unload();
    PortugueseStoriesWindow::DefaultInstance().Unload();
}

void ConsultationWindow::onConsultClicked()
{
    unloadPictureAndStoriesWindows();
    MainWindow& main = MainWindow::DefaultInstance();
    main.c().hintPanel->setVisible(true);
    main.c().exitCommand->setVisible(true);
    c().cover->setVisible(false);
    for (Image* stone : c().stones) {
        stone->setVisible(true);
        stone->setEnabled(true);
    }
    main.c().chart->setVisible(true);
    main.c().banner->setVisible(true);
    for (Image* photograph : main.c().photographs) {
        photograph->setVisible(false);
    }
    c().consultLink->setVisible(false);
    c().instruction->setVisible(true);
    main.c().advicePanel->setVisible(false);
    main.c().readingPanel->setVisible(true);
    layOut(Area::Consult);
}

void ConsultationWindow::onShuffleClicked()
{
    unloadPictureAndStoriesWindows();
    c().cover->setVisible(false);
    for (Image* stone : c().stones) {
        stone->setVisible(true);
        stone->setEnabled(true);
    }
    MainWindow& main = MainWindow::DefaultInstance();
    main.c().chart->setVisible(true);
    for (Image* photograph : main.c().photographs) {
        photograph->setVisible(false);
    }
    main.c().readingPanel->setVisible(false);
    main.c().drawHint->setVisible(true);
    main.c().advicePanel->setVisible(false);
    c().shuffleLink->setVisible(false);
    c().instruction->setVisible(true);
    main.c().openCommand->setVisible(true);
    main.c().hintPanel->setVisible(true);
    main.c().diaryCommand->setVisible(true);
    main.c().saveCommand->setVisible(false);
    main.c().moreCommand->setVisible(false);
    main.c().lessCommand->setVisible(false);
    layOut(Area::StartUp);
}

void ConsultationWindow::onStoneClicked(int slot)
{
    MainWindow& main = MainWindow::DefaultInstance();
    main.Show();
    main.c().readingPanel->setTop(3100);
    main.c().readingPanel->setLeft(0);
    main.c().readingPanel->setHeight(1200);
    main.c().chart->setVisible(false);
    main.c().readingPanel->setVisible(true);
    main.c().saveCommand->setVisible(true);
    DiaryEditor::DefaultInstance().setVisible(false);
    main.c().exitCommand->setVisible(true);
    endDraw();
    showReading(outcomeOfSlot(slot));
}

void ConsultationWindow::showReading(int outcomeIndex)
{
    MainWindow& main = MainWindow::DefaultInstance();
    const Outcome& shown = outcome(outcomeIndex);
    if (PictureWindowForm* window = pictureWindowFor(shown.window)) {
        window->Move(0, 0);
        window->ZOrder(0);
        // Sowelo's window is also made visible before it is shown; the same either way.
        if (shown.window == PictureWindow::Sowelo) {
            window->setVisible(true);
        }
        window->Show();
    } else {
        main.c().photographs[std::size_t(photographSlot(outcomeIndex))]->setVisible(true);
    }
    const Language language = currentLanguage();
    const PanelValues& values = readingLayout(outcomeIndex).panels[language];
    Label* upper = main.c().readingPanel;
    Label* lower = main.c().advicePanel;
    if (values.readingPanelTop) {
        upper->setTop(*values.readingPanelTop);
    }
    if (values.readingPanelHeight) {
        upper->setHeight(*values.readingPanelHeight);
    }
    if (values.advicePanelTop) {
        lower->setTop(*values.advicePanelTop);
    }
    if (values.advicePanelHeight) {
        lower->setHeight(*values.advicePanelHeight);
    }
    const content::ReadingText& text = content::readingText(shown.rune, shown.orientation, language);
    upper->setCaption(text.readingPanel.join(QLatin1Char('\n')));
    if (!text.advicePanel.isEmpty()) {
        lower->setCaption(text.advicePanel.join(QLatin1Char('\n')));
    }
}

void ConsultationWindow::onConsultLinkMouseMove()
{
    // Touching the consult link stops the blinking until the first draw.
    c().blinkBlueTimer->setEnabled(false);
    c().blinkBackTimer->setEnabled(false);
    c().consultLink->setForeColor(kBlue);
}

void ConsultationWindow::onSpanishClicked()
{
    switchLanguage(Language::Spanish);
}

void ConsultationWindow::onPortugueseClicked()
{
    switchLanguage(Language::Portuguese);
}

void ConsultationWindow::switchLanguage(Language language)
{
    unloadPictureAndStoriesWindows();
    MainWindow& main = MainWindow::DefaultInstance();
    main.c().diaryCommand->setVisible(true);
    setLanguage(language);
    writeLanguageCaptionSet(consultationCaptionSet(), language);
    // The reading on display is dropped, not translated.
    for (Image* photograph : main.c().photographs) {
        photograph->setVisible(false);
    }
    main.c().readingPanel->setVisible(false);
    main.c().advicePanel->setVisible(false);
    main.c().drawHint->setTop(6840);
    main.c().moreCommand->setVisible(false);
    main.c().lessCommand->setVisible(false);
    main.c().drawHint->setVisible(true);
    main.c().hintPanel->setVisible(true);
    main.c().saveCommand->setVisible(false);
}

void ConsultationWindow::onHintTimer()
{
    MainWindow& main = MainWindow::DefaultInstance();
    main.c().banner->setVisible(false);
    main.c().hintPanel->setVisible(true);
    main.c().hintPanel->setCaption(captions::kHint[currentLanguage()]);
    main.c().drawHint->setCaption(captions::kDrawLineHint[currentLanguage()]);
    c().hintTimer->setEnabled(false);
}

std::vector<ConsultationWindow::BlinkingLabel>& ConsultationWindow::BlinkingLabels()
{
    static std::vector<BlinkingLabel> rows = {
        {[] { return DefaultInstance().c().consultLink; }, kBlack},
        {[] { return DefaultInstance().c().shuffleLink; }, kBlack},
        {[] { return MainWindow::DefaultInstance().c().moreCommand; }, kRed},
        {[] { return MainWindow::DefaultInstance().c().lessCommand; }, kRed},
    };
    return rows;
}

void ConsultationWindow::blink(bool bluePhase)
{
    for (const BlinkingLabel& row : BlinkingLabels()) {
        row.label()->setForeColor(bluePhase ? kBlue : row.normal);
    }
}

void ConsultationWindow::onBlinkBlueTimer()
{
    blink(true);
    c().blinkBlueTimer->setEnabled(false);
    c().blinkBackTimer->setEnabled(true);
}

void ConsultationWindow::onBlinkBackTimer()
{
    blink(false);
    c().blinkBackTimer->setEnabled(false);
    c().blinkBlueTimer->setEnabled(true);
}

void ConsultationWindow::closedByDesktop()
{
    // Closed from the desktop, the consultation window leaves the program as the
    // main window's exit label does: its blink would otherwise load the main
    // window again, hidden, with no window left to end the program from.
    MainWindow::DefaultInstance().onExitClicked();
}

}  // namespace varendil
