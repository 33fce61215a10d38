#include "welcome/credits_window.h"

#include "content/credits.h"
#include "content/language.h"
#include "content/pictures.h"
#include "platform/services.h"
#include "welcome/music.h"

namespace varendil {

using namespace platform;

namespace {

const FontSpec kHeadingFont{QStringLiteral("Old English Text MT"), 18, true, true, false, false};
const FontSpec kBibliographyFont{QStringLiteral("MS Sans Serif"), 9.75, true, false, false, false};
const FontSpec kDedicationFont{QStringLiteral("Segoe Print"), 15.75, false, true, false, false};
const FontSpec kExitFont{QStringLiteral("Segoe Script"), 12, true, true, false, false};
const FontSpec kPoemFont{QStringLiteral("MS Sans Serif"), 9.75, true, true, false, false};

Label* makeLabel(QWidget* parent, int left, int top, int width, int height, const FontSpec& font,
                 OleColor color, bool centred)
{
    auto* label = new Label(parent);
    label->Move(left, top, width, height);
    label->setFont(font);
    label->setForeColor(color);
    label->setTransparent(true);
    if (centred) {
        label->setAlignment(Label::Center);
    }
    return label;
}

}  // namespace

CreditsWindow::CreditsWindow() : FormOf(QStringLiteral("creditsWindow")) {}

CreditsWindow& CreditsWindow::DefaultInstance()
{
    return forms().defaultInstance<CreditsWindow>();
}

Form::Design CreditsWindow::design() const
{
    return Design{11895, 6555, content::creditsTexts().es.caption, kSysButtonHighlight, nullptr};
}

void CreditsWindow::buildControls(CreditsControls& c, QWidget* w)
{
    // Back to front: the pictures beneath the outline, the line and the texts.
    c.leftPicture = new Image(w);
    c.leftPicture->Move(0, 0, 5880, 6555);
    c.leftPicture->setStretch(true);
    c.leftPicture->setPicture(&content::creditsLeftPicture);
    c.rightPicture = new Image(w);
    c.rightPicture->Move(5880, 0, 6135, 6615);
    c.rightPicture->setStretch(true);
    c.rightPicture->setPicture(&content::creditsRightPicture);

    c.frame = new Shape(w);
    c.frame->Move(0, 80, 11895, 6440);
    c.frame->setKind(Shape::Oval);
    c.frame->setBorderWidth(2);
    c.divider = new Line(w);
    c.divider->setPoints(5860, 120, 5860, 6480);

    c.heading = makeLabel(w, 1560, 1080, 4410, 1050, kHeadingFont, kSysWindowText, true);
    c.bibliography = makeLabel(w, 600, 2160, 5175, 1815, kBibliographyFont, kSysWindowText, true);
    c.dedication = makeLabel(w, 600, 3480, 5130, 2055, kDedicationFont, kBlack, true);
    c.exitLink = makeLabel(w, 3960, 5640, 855, 375, kExitFont, kBlack, true);
    c.poem = makeLabel(w, 6000, 690, 4455, 5895, kPoemFont, kDefaultLabelForeColor, false);

    c.closeTimer = std::make_unique<Timer>(*this, 50000, true);
    c.closeTimer->onTimer = [this] { onCloseTimer(); };

    c.exitLink->onClick = [this] { onExitClicked(); };
    c.exitLink->onMouseMove = [this](const MouseArgs&) { onExitLinkMouseMove(); };
    c.leftPicture->onClick = [this] { onLeftPictureClicked(); };
    c.leftPicture->onMouseMove = [this](const MouseArgs&) { onLeftPictureMouseMove(); };
}

void CreditsWindow::writeTexts()
{
    const content::CreditsTexts& texts = content::creditsTexts()[currentLanguage()];
    setCaption(texts.caption);
    CreditsControls& k = c();
    k.heading->setCaption(texts.heading);
    k.bibliography->setCaption(texts.bibliography);
    k.dedication->setCaption(texts.dedication);
    k.poem->setCaption(texts.poem);
}

void CreditsWindow::Form_Load()
{
    writeTexts();
    shape_.Load(*this);
    c().exitLink->setCaption(currentLanguage() == Language::Spanish ? content::creditsTexts().es.exit
                                                                    : content::creditsTexts().pt.exit);
}

void CreditsWindow::Form_Activate()
{
    writeTexts();
    ScreenService& screen = *services().screen;
    Move(Left(), screen.heightTwips() / 2 - Height() / 2);
    Move(screen.widthTwips() / 2 - Width() / 2, Top());
    StartMusic(MusicPiece::Closing);
}

void CreditsWindow::Form_Paint(QPainter& p)
{
    shape_.Paint(*this, p);
}

void CreditsWindow::Form_Unload()
{
    shape_.Unload();
    CloseAllMusic();
}

void CreditsWindow::onExitClicked()
{
    Timer* timer = c().closeTimer.get();
    timer->setInterval(0);
    timer->setEnabled(false);
    Unload();
    forms().End();
}

void CreditsWindow::onCloseTimer()
{
    closeCredits();
}

void CreditsWindow::closedByDesktop()
{
    // Closed from the desktop, the window ends the program as its "Salir" does.
    onExitClicked();
}

void CreditsWindow::onExitLinkMouseMove()
{
    c().exitLink->setForeColor(kRed);
    c().exitLink->setFontUnderline(true);
}

void CreditsWindow::onLeftPictureMouseMove()
{
    c().exitLink->setForeColor(kBlue);
    c().exitLink->setFontUnderline(true);
}

void CreditsWindow::onLeftPictureClicked()
{
    c().exitLink->setForeColor(kBlack);
    c().exitLink->setFontUnderline(false);
}

void closeCredits()
{
    CreditsWindow::DefaultInstance().Unload();
}

}  // namespace varendil
