#include "welcome/welcome_window.h"

#include <cmath>

#include "app/app.h"
#include "consultation/consultation_window.h"
#include "consultation/language_captions.h"
#include "content/captions.h"
#include "content/pictures.h"
#include "main_window/main_window.h"
#include "platform/services.h"
#include "welcome/music.h"

namespace varendil {

using namespace platform;

namespace {

const FontSpec kTitleFont{QStringLiteral("Old English Text MT"), 24, true, true, false, false};
const FontSpec kSubtitleFont{QStringLiteral("Segoe Script"), 15.75, true, true, false, false};
const FontSpec kCreditFont{QStringLiteral("MS Sans Serif"), 8.25, true, false, false, false};
const FontSpec kLinkFont{QStringLiteral("Segoe Script"), 9.75, true, true, false, false};

Label* makeLabel(QWidget* parent, double left, double top, double width, double height, const FontSpec& font,
                 OleColor color)
{
    auto* label = new Label(parent);
    label->Move(frmAbout::scaleX(left), frmAbout::scaleY(top), frmAbout::scaleX(width),
                frmAbout::scaleY(height));
    label->setFont(font);
    label->setForeColor(color);
    return label;
}

void hover(Label* label, OleColor color)
{
    label->setForeColor(color);
    label->setFontUnderline(true);
}

}  // namespace

frmAbout::frmAbout() : FormOf(QStringLiteral("frmAbout")) {}

frmAbout& frmAbout::DefaultInstance()
{
    return forms().defaultInstance<frmAbout>();
}

int frmAbout::scaleX(double value)
{
    return int(std::lround(value * 1.001108));
}

int frmAbout::scaleY(double value)
{
    return int(std::lround(value * 0.998499));
}

Form::Design frmAbout::design() const
{
    return Design{11385, 5640, captions::kWelcomeCaption, kSysButtonHighlight, &content::welcomeIcon};
}

void frmAbout::buildControls(FrmAboutControls& c, QWidget* w)
{
    c.Image1 = new Image(w);
    c.Image1->Move(scaleX(0), scaleY(0), scaleX(11623), scaleY(5850));
    c.Image1->setStretch(true);
    c.Image1->setPicture(&content::welcomePicture);

    c.Label3 = makeLabel(w, 960, 1200, 5490, 1050, kTitleFont, kSysWindowText);
    c.Label3->setAlignment(Label::Center);
    c.Label4 = makeLabel(w, 1080, 2040, 4650, 1095, kSubtitleFont, kBlack);
    c.Label4->setAlignment(Label::Center);
    c.Label2 = makeLabel(w, 720, 3120, 4935, 375, kCreditFont, kSysWindowText);
    c.Label2->setAlignment(Label::Center);
    c.Label8 = makeLabel(w, 1080, 3600, 1815, 225, kCreditFont, kDefaultLabelForeColor);
    c.Label7 = makeLabel(w, 3000, 3600, 3015, 255, kCreditFont, kDefaultLabelForeColor);
    c.Label5 = makeLabel(w, 2040, 4320, 975, 375, kLinkFont, kDefaultLabelForeColor);
    c.Label6 = makeLabel(w, 3240, 4320, 1215, 375, kLinkFont, kDefaultLabelForeColor);
    c.Label1 = makeLabel(w, 4680, 4320, 855, 255, kLinkFont, kSysWindowText);

    c.Timer1 = std::make_unique<Timer>(*this, 45000, true);
    c.Timer2 = std::make_unique<Timer>(*this, 500, true);
    c.Timer3 = std::make_unique<Timer>(*this, 500, false);
    c.Timer1->onTimer = [this] { Timer1_Timer(); };
    c.Timer2->onTimer = [this] { Timer2_Timer(); };
    c.Timer3->onTimer = [this] { Timer3_Timer(); };

    c.Label1->onClick = [this] { Label1_Click(); };
    c.Label7->onClick = [this] { Label7_Click(); };
    c.Label5->onClick = [this] { Label5_Click(); };
    c.Label6->onClick = [this] { Label6_Click(); };
    c.Label1->onMouseMove = [l = c.Label1](const MouseArgs&) { hover(l, kRed); };
    c.Label5->onMouseMove = [l = c.Label5](const MouseArgs&) { hover(l, kRed); };
    c.Label6->onMouseMove = [l = c.Label6](const MouseArgs&) { hover(l, kRed); };
    c.Label7->onMouseMove = [l = c.Label7](const MouseArgs&) { hover(l, kBlue); };
    c.Image1->onMouseMove = [this](const MouseArgs&) { Image1_MouseMove(); };
}

void frmAbout::Form_Load()
{
    shape_.Load(*this);
    Module1::Espanol = -1;
    ScreenService& screen = *services().screen;
    const int top = screen.heightTwips() / 2 - Height() / 2;
    const int left = screen.widthTwips() / 2 - Width() / 2;
    Move(left, top);
    Module1::IdiomaEspanol();
    FrmAboutControls& k = c();
    k.Label5->setCaption(captions::kLinkSpanish.es);
    k.Label6->setCaption(captions::kLinkPortugueseWelcome.pt);
    k.Label1->setCaption(captions::kWelcomeEnter);
    k.Label3->setCaption(captions::kWelcomeTitle);
    k.Label4->setCaption(captions::kWelcomeSubtitle);
    k.Label2->setCaption(captions::kWelcomeSoftware + QLatin1Char('\n') + captions::kWelcomeAuthor);
    k.Label7->setCaption(captions::kWebAddress);
    k.Label8->setCaption(captions::kWelcomeArt);
    k.Label7->setAutoSize(true);
}

void frmAbout::Form_Activate()
{
    Module1::Espanol = -1;
    StartMusic(MusicPiece::Welcome);
}

void frmAbout::Form_Paint(QPainter& p)
{
    shape_.Paint(*this, p);
}

void frmAbout::Label1_Click()
{
    // Only "Entrar" writes the chart's tooltips; the automatic entry does not.
    Form1& main = Form1::DefaultInstance();
    if (spanishSelected()) {
        main.setRuneTooltips(Language::Spanish);
    } else {
        main.c().Label37->setCaption(captions::kExit.pt);
        main.setRuneTooltips(Language::Portuguese);
    }
    Unload();
}

void frmAbout::Label5_Click()
{
    chooseLanguage(Language::Spanish);
}

void frmAbout::Label6_Click()
{
    chooseLanguage(Language::Portuguese);
}

void frmAbout::chooseLanguage(Language language)
{
    setLanguage(language);
    FrmAboutControls& k = c();
    k.Label5->setCaption(captions::kLinkSpanish[language]);
    k.Label6->setCaption(captions::kLinkPortugueseWelcome[language]);
    k.Label1->setCaption(captions::kWelcomeEnterChosen[language]);
    k.Label3->setCaption(captions::kWelcomeTitleChosen[language]);
    k.Label4->setCaption(captions::kWelcomeSubtitleChosen[language]);
    k.Label2->setCaption(captions::kWelcomeCreditsChosen[language]);
    k.Label7->setCaption(captions::kWebAddress);
    k.Label7->setAutoSize(true);
    k.Label8->setCaption(captions::kWelcomeArt);

    writeLanguageCaptionSet(welcomeCaptionSet(), language);
    if (language == Language::Portuguese) {
        Form1::DefaultInstance().c().Label25->setCaption(captions::kChartHintPt);
    }
}

void frmAbout::Timer1_Timer()
{
    c().Timer1->setEnabled(false);
    Unload();
}

void frmAbout::Form_Unload()
{
    shape_.Unload();
    placeMainAndConsultation();
    Form1& main = Form1::DefaultInstance();
    Form5& consultation = Form5::DefaultInstance();
    main.Show();
    main.ZOrder(0);
    main.setVisible(true);
    main.c().Picture2->setVisible(true);
    consultation.Show();
    main.c().Label34->setCaption(captions::kHint[currentLanguage()]);
    CloseAllMusic();
}

void frmAbout::Timer2_Timer()
{
    c().Label1->setForeColor(kBlue);
    c().Timer2->setEnabled(false);
    c().Timer3->setEnabled(true);
}

void frmAbout::Timer3_Timer()
{
    c().Label1->setForeColor(kBlack);
    c().Timer2->setEnabled(true);
    c().Timer3->setEnabled(false);
}

void frmAbout::Image1_MouseMove()
{
    for (Label* l : {c().Label5, c().Label6, c().Label1}) {
        l->setForeColor(kBlue);
        l->setFontUnderline(false);
    }
}

void frmAbout::Label7_Click()
{
    RunShellExecute(QStringLiteral("open"), c().Label7->Caption(), 1);
}

void frmAbout::RunShellExecute(const QString& sTopic, const QString& sFile, int)
{
    // Only the "open" verb exists on this desktop, and it never runs a command line.
    if (sTopic == QLatin1String("open")) {
        services().shell->open(sFile);
    }
}

}  // namespace varendil
