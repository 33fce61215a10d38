#include "consultation/consultation_window.h"

#include "app/app.h"
#include "consultation/language_captions.h"
#include "consultation/reading_layout.h"
#include "content/captions.h"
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

Form5::Form5() : FormOf(QStringLiteral("Form5")) {}

Form5& Form5::DefaultInstance()
{
    return forms().defaultInstance<Form5>();
}

Form::Design Form5::design() const
{
    return Design{10995, 11520, QStringLiteral("Form5"), kSysButtonHighlight, nullptr};
}

void Form5::buildControls(Form5Controls& c, QWidget* w)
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
        stone->onClick = [this, k] { Image1_Click(k); };
        c.Image1[std::size_t(k)] = stone;
    }
    c.Label1 = makeLink(w, 3240, 9000, 4575, 975, kConsultCaption, kLinkFont, true);
    c.Label2 = makeLink(w, 3360, 9000, 4215, 855, kShuffleCaption, kLinkFont, false);
    c.Label3 = makeLink(w, 3360, 9120, 4335, 615, kInstructionCaption, kLinkFont, false);
    c.Label4 = makeLink(w, 4800, 10320, 1095, 255, captions::kLinkSpanish.es, kLanguageLinkFont, true);
    c.Label5 =
        makeLink(w, 7320, 10320, 1095, 255, captions::kLinkPortugueseWelcome.es, kLanguageLinkFont, true);
    c.Image2 = new Image(w);
    c.Image2->Move(2160, 960, 6570, 7620);
    c.Image2->setPicture(&content::coverPicture);

    c.Timer1 = std::make_unique<Timer>(*this, 5000, true);
    c.Timer2 = std::make_unique<Timer>(*this, 500, true);
    c.Timer3 = std::make_unique<Timer>(*this, 300, true);
    c.Timer1->onTimer = [this] { Timer1_Timer(); };
    c.Timer2->onTimer = [this] { Timer2_Timer(); };
    c.Timer3->onTimer = [this] { Timer3_Timer(); };

    c.Label1->onClick = [this] { Label1_Click(); };
    c.Label2->onClick = [this] { Label2_Click(); };
    c.Label1->onMouseMove = [this](const MouseArgs&) { Label1_MouseMove(); };
    c.Label4->onClick = [this] { Label4_Click(); };
    c.Label5->onClick = [this] { Label5_Click(); };
    c.Label2->onMouseMove = [l = c.Label2](const MouseArgs&) { l->setForeColor(kBlue); };
    for (Label* l : {c.Label4, c.Label5}) {
        l->onMouseMove = [l](const MouseArgs&) {
            l->setForeColor(kRed);
            l->setFontUnderline(true);
        };
    }
}

void Form5::Form_Load()
{
    frmAbout::DefaultInstance().Unload();
    Randomize();
    for (Image* stone : c().Image1) {
        stone->setEnabled(false);
        stone->setVisible(false);
    }
    layOut(Area::StartUp);
}

void Form5::Form_MouseMove(const MouseArgs&)
{
    frmTip::DefaultInstance().c().Timer1->setEnabled(true);
    frmTop::DefaultInstance().c().Timer1->setEnabled(true);
    Form5Controls& k = c();
    for (Label* l : {k.Label1, k.Label2, k.Label4, k.Label5}) {
        l->setForeColor(kBlack);
        l->setFontUnderline(false);
    }
}

void Form5::layOut(Area area)
{
    const bool startUp = area == Area::StartUp;
    for (Image* stone : c().Image1) {
        const double r1 = Rnd();
        const double r2 = Rnd();
        const int left = startUp ? Int(r1 * 5325) + 3010 : Int(r1 * 6325) + 1000;
        const int top = startUp ? Int(r2 * 6280) + 1385 : Int(r2 * 6280) + 300;
        stone->Move(left, top);
    }
}

void Form5::unloadPictureAndStoriesWindows()
{
    Form6::DefaultInstance().Unload();
    Form7::DefaultInstance().Unload();
    frmTip::DefaultInstance().Unload();
    frmTop::DefaultInstance().Unload();
}

void Form5::Label1_Click()
{
    unloadPictureAndStoriesWindows();
    Form1& main = Form1::DefaultInstance();
    main.c().Label34->setVisible(true);
    main.c().Label37->setVisible(true);
    c().Image2->setVisible(false);
    for (Image* stone : c().Image1) {
        stone->setVisible(true);
        stone->setEnabled(true);
    }
    main.c().Picture1->setVisible(true);
    main.c().Picture2->setVisible(true);
    for (Image* photograph : main.c().Image1) {
        photograph->setVisible(false);
    }
    c().Label1->setVisible(false);
    c().Label3->setVisible(true);
    main.c().Label25->setVisible(false);
    main.c().Label26->setVisible(true);
    layOut(Area::Consult);
}

void Form5::Label2_Click()
{
    unloadPictureAndStoriesWindows();
    c().Image2->setVisible(false);
    for (Image* stone : c().Image1) {
        stone->setVisible(true);
        stone->setEnabled(true);
    }
    Form1& main = Form1::DefaultInstance();
    main.c().Picture1->setVisible(true);
    for (Image* photograph : main.c().Image1) {
        photograph->setVisible(false);
    }
    main.c().Label26->setVisible(false);
    main.c().Label33->setVisible(true);
    main.c().Label25->setVisible(false);
    c().Label2->setVisible(false);
    c().Label3->setVisible(true);
    main.c().Label27->setVisible(true);
    main.c().Label34->setVisible(true);
    main.c().Label28->setVisible(true);
    main.c().Label29->setVisible(false);
    main.c().Label31->setVisible(false);
    main.c().Label32->setVisible(false);
    layOut(Area::StartUp);
}

void Form5::Image1_Click(int index)
{
    Form1& main = Form1::DefaultInstance();
    main.Show();
    main.c().Label26->setTop(3100);
    main.c().Label26->setLeft(0);
    main.c().Label26->setHeight(1200);
    main.c().Picture1->setVisible(false);
    main.c().Label26->setVisible(true);
    main.c().Label29->setVisible(true);
    frmEdito1::DefaultInstance().setVisible(false);
    main.c().Label37->setVisible(true);
    Module1::FinTirada();
    Mostrar(outcomeOfSlot(index));
}

void Form5::Mostrar(int outcomeIndex)
{
    Form1& main = Form1::DefaultInstance();
    const Outcome& shown = outcome(outcomeIndex);
    if (PictureWindowForm* window = pictureWindowFor(shown.window)) {
        window->Move(0, 0);
        window->ZOrder(0);
        // Sowelo's window is also made visible before it is shown; the same either way.
        if (shown.window == PictureWindow::Form7) {
            window->setVisible(true);
        }
        window->Show();
    } else {
        main.c().Image1[std::size_t(photographSlot(outcomeIndex))]->setVisible(true);
    }
    const Language language = currentLanguage();
    const PanelValues& values = readingLayout(outcomeIndex).panels[language];
    Label* upper = main.c().Label26;
    Label* lower = main.c().Label25;
    if (values.label26Top) {
        upper->setTop(*values.label26Top);
    }
    if (values.label26Height) {
        upper->setHeight(*values.label26Height);
    }
    if (values.label25Top) {
        lower->setTop(*values.label25Top);
    }
    if (values.label25Height) {
        lower->setHeight(*values.label25Height);
    }
    const content::ReadingText& text = content::readingText(shown.rune, shown.orientation, language);
    upper->setCaption(text.label26.join(QLatin1Char('\n')));
    if (!text.label25.isEmpty()) {
        lower->setCaption(text.label25.join(QLatin1Char('\n')));
    }
}

void Form5::Label1_MouseMove()
{
    // Touching the consult link stops the blinking until the first draw.
    c().Timer2->setEnabled(false);
    c().Timer3->setEnabled(false);
    c().Label1->setForeColor(kBlue);
}

void Form5::Label4_Click()
{
    switchLanguage(Language::Spanish);
}

void Form5::Label5_Click()
{
    switchLanguage(Language::Portuguese);
}

void Form5::switchLanguage(Language language)
{
    unloadPictureAndStoriesWindows();
    Form1& main = Form1::DefaultInstance();
    main.c().Label28->setVisible(true);
    setLanguage(language);
    writeLanguageCaptionSet(consultationCaptionSet(), language);
    // The reading on display is dropped, not translated.
    for (Image* photograph : main.c().Image1) {
        photograph->setVisible(false);
    }
    main.c().Label26->setVisible(false);
    main.c().Label25->setVisible(false);
    main.c().Label33->setTop(6840);
    main.c().Label31->setVisible(false);
    main.c().Label32->setVisible(false);
    main.c().Label33->setVisible(true);
    main.c().Label34->setVisible(true);
    main.c().Label29->setVisible(false);
}

void Form5::Timer1_Timer()
{
    Form1& main = Form1::DefaultInstance();
    main.c().Picture2->setVisible(false);
    main.c().Label34->setVisible(true);
    main.c().Label34->setCaption(captions::kHint[currentLanguage()]);
    main.c().Label33->setCaption(captions::kDrawLineHint[currentLanguage()]);
    c().Timer1->setEnabled(false);
}

std::vector<Form5::BlinkingLabel>& Form5::BlinkingLabels()
{
    static std::vector<BlinkingLabel> rows = {
        {[] { return DefaultInstance().c().Label1; }, kBlack},
        {[] { return DefaultInstance().c().Label2; }, kBlack},
        {[] { return Form1::DefaultInstance().c().Label31; }, kRed},
        {[] { return Form1::DefaultInstance().c().Label32; }, kRed},
    };
    return rows;
}

void Form5::blink(bool bluePhase)
{
    for (const BlinkingLabel& row : BlinkingLabels()) {
        row.label()->setForeColor(bluePhase ? kBlue : row.normal);
    }
}

void Form5::Timer2_Timer()
{
    blink(true);
    c().Timer2->setEnabled(false);
    c().Timer3->setEnabled(true);
}

void Form5::Timer3_Timer()
{
    blink(false);
    c().Timer3->setEnabled(false);
    c().Timer2->setEnabled(true);
}

void Form5::closedByDesktop()
{
    // Closed from the desktop, the consultation window leaves the program as the
    // main window's exit label does: its blink would otherwise load the main
    // window again, hidden, with no window left to end the program from.
    Form1::DefaultInstance().Label37_Click();
}

}  // namespace varendil
