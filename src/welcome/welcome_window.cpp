/*
 * Builds and runs the welcome window: a stretched picture clipped to an ellipse, title and credit
 * labels, two language links, a web address and an enter link, all placed through scaleX and
 * scaleY. Loading centres the window, selects Spanish and writes the default captions; the
 * language links rewrite them from per-language tables. The enter link blinks through two 500 ms
 * timers that hand over to each other, and a 45-second timer enters on its own. Either way of
 * entering unloads the window, and onUnload places and shows the main and consultation windows and
 * then stops the welcome music.
 */
#include "welcome/welcome_window.h"

#include <cmath>

#include "consultation/consultation_window.h"
#include "consultation/language_captions.h"
#include "content/captions.h"
#include "content/language.h"
#include "content/pictures.h"
#include "main_window/main_window.h"
#include "main_window/placement.h"
#include "platform/label_design.h"
#include "platform/services.h"
#include "welcome/music.h"

namespace varendil {

using namespace platform;

namespace {

const FontSpec kTitleFont{
    .name = QStringLiteral("Old English Text MT"), .size = 24, .bold = true, .italic = true};
const FontSpec kSubtitleFont{
    .name = QStringLiteral("Segoe Script"), .size = 15.75, .bold = true, .italic = true};
const FontSpec kCreditFont{.name = QStringLiteral("MS Sans Serif"), .size = 8.25, .bold = true};
const FontSpec kLinkFont{.name = QStringLiteral("Segoe Script"), .size = 9.75, .bold = true, .italic = true};

// A place given in the window's own units.
TwipsRect scaled(double left, double top, double width, double height)
{
    // Horizontal values go through scaleX and vertical ones through scaleY, each rounded on its
    // own.
    return {WelcomeWindow::scaleX(left), WelcomeWindow::scaleY(top), WelcomeWindow::scaleX(width),
            WelcomeWindow::scaleY(height)};
}

// The hover look of the links: a colour and an underline, which stay until onPictureMouseMove
// resets them.
void hover(Label* label, OleColor color)
{
    label->setForeColor(color);
    label->setFontUnderline(true);
}

}  // namespace

WelcomeWindow::WelcomeWindow() : FormOf(QStringLiteral("welcomeWindow")) {}

WelcomeWindow& WelcomeWindow::instance()
{
    return forms().defaultInstance<WelcomeWindow>();
}

int WelcomeWindow::scaleX(double value)
{
    // Multiplies and rounds to the nearest twip, with halves going away from zero: scaleX(11623)
    // is 11623 × 1.001108 ≈ 11635.88, so 11636.
    return int(std::lround(value * 1.001108));
}

int WelcomeWindow::scaleY(double value)
{
    // scaleY(5850) is 5850 × 0.998499 ≈ 5841.22, so 5841.
    return int(std::lround(value * 0.998499));
}

Form::Design WelcomeWindow::design() const
{
    return Design{11385, 5640, captions::kWelcomeCaption, kSysButtonHighlight, &content::welcomeIcon};
}

void WelcomeWindow::buildControls(WelcomeControls& c, QWidget* w)
{
    c.picture = new Image(w);
    c.picture->moveTwips(scaleX(0), scaleY(0), scaleX(11623), scaleY(5850));
    c.picture->setStretch(true);
    c.picture->setPicture(&content::welcomePicture);

    c.title = makeLabel(w, {.name = QStringLiteral("title"),
                            .place = scaled(960, 1200, 5490, 1050),
                            .font = kTitleFont,
                            .foreColor = kSysWindowText,
                            .alignment = Label::Center});
    c.subtitle = makeLabel(w, {.name = QStringLiteral("subtitle"),
                               .place = scaled(1080, 2040, 4650, 1095),
                               .font = kSubtitleFont,
                               .foreColor = kBlack,
                               .alignment = Label::Center});
    c.authorLines = makeLabel(w, {.name = QStringLiteral("authorLines"),
                                  .place = scaled(720, 3120, 4935, 375),
                                  .font = kCreditFont,
                                  .foreColor = kSysWindowText,
                                  .alignment = Label::Center});
    c.artCredit = makeLabel(
        w,
        {.name = QStringLiteral("artCredit"), .place = scaled(1080, 3600, 1815, 225), .font = kCreditFont});
    c.webAddress = makeLabel(
        w,
        {.name = QStringLiteral("webAddress"), .place = scaled(3000, 3600, 3015, 255), .font = kCreditFont});
    c.spanishLink = makeLabel(
        w, {.name = QStringLiteral("spanishLink"), .place = scaled(2040, 4320, 975, 375), .font = kLinkFont});
    c.portugueseLink = makeLabel(w, {.name = QStringLiteral("portugueseLink"),
                                     .place = scaled(3240, 4320, 1215, 375),
                                     .font = kLinkFont});
    c.enterLink = makeLabel(w, {.name = QStringLiteral("enterLink"),
                                .place = scaled(4680, 4320, 855, 255),
                                .font = kLinkFont,
                                .foreColor = kSysWindowText});

    // The auto-enter timer runs from the start at 45000 ms. Of the two blink timers only the blue
    // one starts enabled, which fixes the order of the alternation.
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

void WelcomeWindow::onLoad()
{
    shape_.load(*this);
    setLanguage(Language::Spanish);
    ScreenService& screen = *services().screen;
    // Centred on the screen at load only. Integer division drops half twips, so a 5640-twip window
    // on a 12000-twip screen gets a top of 6000 - 2820 = 3180.
    const int top = screen.heightTwips() / 2 - heightTwips() / 2;
    const int left = screen.widthTwips() / 2 - widthTwips() / 2;
    moveTwips(left, top);
    setLanguage(Language::Spanish);
    WelcomeControls& k = c();
    // Each language link is labelled in its own language; the other captions stay the default ones
    // until a language is chosen.
    k.spanishLink->setCaption(captions::kLinkSpanish.es);
    k.portugueseLink->setCaption(captions::kLinkPortugueseWelcome.pt);
    k.enterLink->setCaption(captions::kWelcomeEnter);
    k.title->setCaption(captions::kWelcomeTitle);
    k.subtitle->setCaption(captions::kWelcomeSubtitle);
    k.authorLines->setCaption(captions::kWelcomeSoftware + QLatin1Char('\n') + captions::kWelcomeAuthor);
    k.webAddress->setCaption(captions::kWebAddress);
    k.artCredit->setCaption(captions::kWelcomeArt);
    // Auto-size is set after the caption so the label's width fits the address text;
    // chooseLanguage repeats this after each new caption.
    k.webAddress->setAutoSize(true);
}

void WelcomeWindow::onActivate()
{
    // Every activation sets Spanish again and starts the welcome music, whichever language was
    // chosen before.
    setLanguage(Language::Spanish);
    startMusic(MusicPiece::Welcome);
}

void WelcomeWindow::onPaint(QPainter& p)
{
    shape_.paint(*this, p);
}

void WelcomeWindow::onEnterClicked()
{
    // Only "Entrar" writes the chart's tooltips; the automatic entry does not.
    MainWindow::instance().writeEntryTexts(currentLanguage());
    // Unloading runs onUnload, which brings up the main and consultation windows.
    unload();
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

    // After this window's own labels, the welcome caption set is written for the same language.
    writeLanguageCaptionSet(welcomeCaptionSet(), language);
}

void WelcomeWindow::onAutoEnterTimer()
{
    // Disabled first so the 45-second tick does not come again; this path skips writeEntryTexts.
    c().autoEnterTimer->setEnabled(false);
    unload();
}

void WelcomeWindow::onUnload()
{
    shape_.unload();
    // Placement comes before any window is shown, so the main and consultation windows appear in
    // their places; the music stops last.
    placeMainAndConsultation();
    MainWindow& main = MainWindow::instance();
    ConsultationWindow& consultation = ConsultationWindow::instance();
    main.show();
    main.setZOrder(Stacking::Front);
    main.setVisible(true);
    main.showBanner();
    // The consultation window is shown between the banner and the hint, as the entry always had it.
    consultation.show();
    main.writeHint();
    closeAllMusic();
}

void WelcomeWindow::onBlinkBlueTimer()
{
    // Each blink handler disables itself and enables the other, so the enter link turns blue and
    // black in turn every 500 ms, and only one of the two timers runs at a time.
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
    // Moving over the picture resets the three links to blue without an underline. The web address
    // keeps its hover look, and the enter link's blink recolours it on the next tick.
    for (Label* l : {c().spanishLink, c().portugueseLink, c().enterLink}) {
        l->setForeColor(kBlue);
        l->setFontUnderline(false);
    }
}

void WelcomeWindow::onWebAddressClicked()
{
    // The address goes to the desktop's handler for addresses, never to a command line.
    services().shell->open(c().webAddress->caption());
}

}  // namespace varendil
