#include "welcome/welcome_window.h"

#include <cmath>

#include "consultation/consultation_window.h"
#include "consultation/language_captions.h"
#include "content/captions.h"
#include "content/language.h"
#include "content/pictures.h"
#include "main_window/main_window.h"
#include "main_window/placement.h"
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
    label->Move(WelcomeWindow::scaleX(left), WelcomeWindow::scaleY(top), WelcomeWindow::scaleX(width),
                WelcomeWindow::scaleY(height));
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

WelcomeWindow::WelcomeWindow() : FormOf(QStringLiteral("welcomeWindow")) {}

WelcomeWindow& WelcomeWindow::DefaultInstance()
{
    return forms().defaultInstance<WelcomeWindow>();
}

int WelcomeWindow::scaleX(double value)
{
    return int(std::lround(value * 1.001108));
}

int WelcomeWindow::scaleY(double value)
{
    return int(std::lround(value * 0.998499));
}

Form::Design WelcomeWindow::design() const
{
    return Design{11385, 5640, captions::kWelcomeCaption, kSysButtonHighlight, &content::welcomeIcon};
}

void WelcomeWindow::buildControls(WelcomeControls& c, QWidget* w)
{
    c.picture = new Image(w);
    c.picture->Move(scaleX(0), scaleY(0), scaleX(11623), scaleY(5850));
    c.picture->setStretch(true);
    c.picture->setPicture(&content::welcomePicture);

    c.title = makeLabel(w, 960, 1200, 5490, 1050, kTitleFont, kSysWindowText);
    c.title->setAlignment(Label::Center);
    c.subtitle = makeLabel(w, 1080, 2040, 4650, 1095, kSubtitleFont, kBlack);
    c.subtitle->setAlignment(Label::Center);
    c.authorLines = makeLabel(w, 720, 3120, 4935, 375, kCreditFont, kSysWindowText);
    c.authorLines->setAlignment(Label::Center);
    c.artCredit = makeLabel(w, 1080, 3600, 1815, 225, kCreditFont, kDefaultLabelForeColor);
    c.webAddress = makeLabel(w, 3000, 3600, 3015, 255, kCreditFont, kDefaultLabelForeColor);
    c.spanishLink = makeLabel(w, 2040, 4320, 975, 375, kLinkFont, kDefaultLabelForeColor);
    c.portugueseLink = makeLabel(w, 3240, 4320, 1215, 375, kLinkFont, kDefaultLabelForeColor);
    c.enterLink = makeLabel(w, 4680, 4320, 855, 255, kLinkFont, kSysWindowText);

    c.autoEnterTimer = std::make_unique<Timer>(*this, 45000, true);
    c.blinkBlueTimer = std::make_unique<Timer>(*this, 500, true);
    c.blinkBlackTimer = std::make_unique<Timer>(*this, 500, false);
    c.autoEnterTimer->onTimer = [this] { onAutoEnterTimer(); };
    c.blinkBlueTimer->onTimer = [this] { onBlinkBlueTimer(); };
    c.blinkBlackTimer->onTimer = [this] { onBlinkBlackTimer(); };

    c.enterLink->onClick = [this] { onEnterClicked(); };
    c.webAddress->onClick = [this] { onWebAddressClicked(); };
    c.spanishLink->onClick = [this] { onSpanishClicked(); };
    c.portugueseLink->onClick = [this] { onPortugueseClicked(); };
    c.enterLink->onMouseMove = [l = c.enterLink](const MouseArgs&) { hover(l, kRed); };
    c.spanishLink->onMouseMove = [l = c.spanishLink](const MouseArgs&) { hover(l, kRed); };
    c.portugueseLink->onMouseMove = [l = c.portugueseLink](const MouseArgs&) { hover(l, kRed); };
    c.webAddress->onMouseMove = [l = c.webAddress](const MouseArgs&) { hover(l, kBlue); };
    c.picture->onMouseMove = [this](const MouseArgs&) { onPictureMouseMove(); };
}

void WelcomeWindow::Form_Load()
{
    shape_.Load(*this);
    setLanguage(Language::Spanish);
    ScreenService& screen = *services().screen;
    const int top = screen.heightTwips() / 2 - Height() / 2;
    const int left = screen.widthTwips() / 2 - Width() / 2;
    Move(left, top);
    setLanguage(Language::Spanish);
    WelcomeControls& k = c();
    k.spanishLink->setCaption(captions::kLinkSpanish.es);
    k.portugueseLink->setCaption(captions::kLinkPortugueseWelcome.pt);
    k.enterLink->setCaption(captions::kWelcomeEnter);
    k.title->setCaption(captions::kWelcomeTitle);
    k.subtitle->setCaption(captions::kWelcomeSubtitle);
    k.authorLines->setCaption(captions::kWelcomeSoftware + QLatin1Char('\n') + captions::kWelcomeAuthor);
    k.webAddress->setCaption(captions::kWebAddress);
    k.artCredit->setCaption(captions::kWelcomeArt);
    k.webAddress->setAutoSize(true);
}

void WelcomeWindow::Form_Activate()
{
    setLanguage(Language::Spanish);
    StartMusic(MusicPiece::Welcome);
}

void WelcomeWindow::Form_Paint(QPainter& p)
{
    shape_.Paint(*this, p);
}

void WelcomeWindow::onEnterClicked()
{
    // Only "Entrar" writes the chart's tooltips; the automatic entry does not.
    MainWindow& main = MainWindow::DefaultInstance();
    if (spanishSelected()) {
        main.setRuneTooltips(Language::Spanish);
    } else {
        main.c().exitCommand->setCaption(captions::kExit.pt);
        main.setRuneTooltips(Language::Portuguese);
    }
    Unload();
}

void WelcomeWindow::onSpanishClicked()
{
    chooseLanguage(Language::Spanish);
}

void WelcomeWindow::onPortugueseClicked()
{
    chooseLanguage(Language::Portuguese);
}

void WelcomeWindow::chooseLanguage(Language language)
{
    setLanguage(language);
    WelcomeControls& k = c();
    k.spanishLink->setCaption(captions::kLinkSpanish[language]);
    k.portugueseLink->setCaption(captions::kLinkPortugueseWelcome[language]);
    k.enterLink->setCaption(captions::kWelcomeEnterChosen[language]);
    k.title->setCaption(captions::kWelcomeTitleChosen[language]);
    k.subtitle->setCaption(captions::kWelcomeSubtitleChosen[language]);
    k.authorLines->setCaption(captions::kWelcomeCreditsChosen[language]);
    k.webAddress->setCaption(captions::kWebAddress);
    k.webAddress->setAutoSize(true);
    k.artCredit->setCaption(captions::kWelcomeArt);

    writeLanguageCaptionSet(welcomeCaptionSet(), language);
    if (language == Language::Portuguese) {
        MainWindow::DefaultInstance().c().advicePanel->setCaption(captions::kChartHintPt);
    }
}

void WelcomeWindow::onAutoEnterTimer()
{
    c().autoEnterTimer->setEnabled(false);
    Unload();
}

void WelcomeWindow::Form_Unload()
{
    shape_.Unload();
    placeMainAndConsultation();
    MainWindow& main = MainWindow::DefaultInstance();
    ConsultationWindow& consultation = ConsultationWindow::DefaultInstance();
    main.Show();
    main.ZOrder(0);
    main.setVisible(true);
    main.c().banner->setVisible(true);
    consultation.Show();
    main.c().hintPanel->setCaption(captions::kHint[currentLanguage()]);
    CloseAllMusic();
}

void WelcomeWindow::onBlinkBlueTimer()
{
    c().enterLink->setForeColor(kBlue);
    c().blinkBlueTimer->setEnabled(false);
    c().blinkBlackTimer->setEnabled(true);
}

void WelcomeWindow::onBlinkBlackTimer()
{
    c().enterLink->setForeColor(kBlack);
    c().blinkBlueTimer->setEnabled(true);
    c().blinkBlackTimer->setEnabled(false);
}

void WelcomeWindow::onPictureMouseMove()
{
    for (Label* l : {c().spanishLink, c().portugueseLink, c().enterLink}) {
        l->setForeColor(kBlue);
        l->setFontUnderline(false);
    }
}

void WelcomeWindow::onWebAddressClicked()
{
    RunShellExecute(QStringLiteral("open"), c().webAddress->Caption(), 1);
}

void WelcomeWindow::RunShellExecute(const QString& verb, const QString& document, int)
{
    // Only the "open" verb exists on this desktop, and it never runs a command line.
    if (verb == QLatin1String("open")) {
        services().shell->open(document);
    }
}

}  // namespace varendil
