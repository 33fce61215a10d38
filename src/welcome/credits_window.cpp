/*
 * Builds and runs the credits window: two stretched pictures side by side under an oval outline, a
 * dividing line and five labels whose texts come from the credits tables in the current language.
 * Loading writes the texts and clips the window to the oval drawn by the frame. Each activation
 * rewrites the texts, centres the window on the screen and starts the closing music. The window
 * leaves in one of two ways. The exit link stops the close timer, unloads the window and ends the
 * program, while the timer only unloads it through closeCredits. Unloading drops the shape and
 * stops all music.
 */
#include "welcome/credits_window.h"

#include "content/credits.h"
#include "content/language.h"
#include "content/pictures.h"
#include "platform/label_design.h"
#include "platform/services.h"
#include "welcome/music.h"

namespace varendil {

using namespace platform;

namespace {

const FontSpec kHeadingFont{
    .name = QStringLiteral("Old English Text MT"), .size = 18, .bold = true, .italic = true};
const FontSpec kBibliographyFont{.name = QStringLiteral("MS Sans Serif"), .size = 9.75, .bold = true};
const FontSpec kDedicationFont{.name = QStringLiteral("Segoe Print"), .size = 15.75, .italic = true};
const FontSpec kExitFont{.name = QStringLiteral("Segoe Script"), .size = 12, .bold = true, .italic = true};
const FontSpec kPoemFont{.name = QStringLiteral("MS Sans Serif"), .size = 9.75, .bold = true, .italic = true};

}  // namespace

CreditsWindow::CreditsWindow() : FormOf(QStringLiteral("creditsWindow")) {}

CreditsWindow& CreditsWindow::instance()
{
    return forms().defaultInstance<CreditsWindow>();
}

Form::Design CreditsWindow::design() const
{
    // 11895 by 6555 twips; the Spanish caption stands until writeTexts sets the one for the
    // current language.
    return Design{11895, 6555, content::creditsTexts().es.caption, kSysButtonHighlight, nullptr};
}

void CreditsWindow::buildControls(CreditsControls& c, QWidget* w)
{
    // Back to front: the pictures beneath the outline, the line and the texts.
    c.leftPicture = new Image(w);
    c.leftPicture->moveTwips(0, 0, 5880, 6555);
    c.leftPicture->setStretch(true);
    c.leftPicture->setPicture(&content::creditsLeftPicture);
    c.rightPicture = new Image(w);
    // The right picture starts where the left one ends, at 5880 twips, and runs 60 twips below the
    // window's 6555.
    c.rightPicture->moveTwips(5880, 0, 6135, 6615);
    c.rightPicture->setStretch(true);
    c.rightPicture->setPicture(&content::creditsRightPicture);

    c.frame = new Shape(w);
    c.frame->moveTwips(0, 80, 11895, 6440);
    c.frame->setKind(Shape::Oval);
    c.frame->setBorderWidth(2);
    c.divider = new Line(w);
    c.divider->setPoints(5860, 120, 5860, 6480);

    c.heading = makeLabel(w, {.name = QStringLiteral("heading"),
                              .place = {1560, 1080, 4410, 1050},
                              .font = kHeadingFont,
                              .foreColor = kSysWindowText,
                              .alignment = Label::Center});
    c.bibliography = makeLabel(w, {.name = QStringLiteral("bibliography"),
                                   .place = {600, 2160, 5175, 1815},
                                   .font = kBibliographyFont,
                                   .foreColor = kSysWindowText,
                                   .alignment = Label::Center});
    c.dedication = makeLabel(w, {.name = QStringLiteral("dedication"),
                                 .place = {600, 3480, 5130, 2055},
                                 .font = kDedicationFont,
                                 .foreColor = kBlack,
                                 .alignment = Label::Center});
    c.exitLink = makeLabel(w, {.name = QStringLiteral("exitLink"),
                               .place = {3960, 5640, 855, 375},
                               .font = kExitFont,
                               .foreColor = kBlack,
                               .alignment = Label::Center});
    c.poem =
        makeLabel(w, {.name = QStringLiteral("poem"), .place = {6000, 690, 4455, 5895}, .font = kPoemFont});

    // 50000 ms, so unless the exit link is used first, the window unloads itself 50 seconds after
    // the timer starts.
    c.closeTimer = std::make_unique<Timer>(*this, 50000, true);
    c.closeTimer->onTimer = [this] { onCloseTimer(); };

    c.exitLink->onClick = [this] { onExitClicked(); };
    c.exitLink->onMouseMove = [this](const MouseArgs&) { onExitLinkMouseMove(); };
    c.leftPicture->onClick = [this] { onLeftPictureClicked(); };
    c.leftPicture->onMouseMove = [this](const MouseArgs&) { onLeftPictureMouseMove(); };
}

void CreditsWindow::writeTexts()
{
    // Indexed by the current language, so calling this again after a language change swaps all
    // four label texts and the caption at once; the exit caption is not among them.
    const content::CreditsTexts& texts = content::creditsTexts()[currentLanguage()];
    setCaption(texts.caption);
    CreditsControls& k = c();
    k.heading->setCaption(texts.heading);
    k.bibliography->setCaption(texts.bibliography);
    k.dedication->setCaption(texts.dedication);
    k.poem->setCaption(texts.poem);
}

void CreditsWindow::onLoad()
{
    writeTexts();
    shape_.load(*this, c().frame);
    // The exit caption is written only here, so it keeps the language that was current at load.
    c().exitLink->setCaption(content::creditsTexts()[currentLanguage()].exit);
}

void CreditsWindow::onActivate()
{
    writeTexts();
    ScreenService& screen = *services().screen;
    // Centred in two steps: first vertically, keeping the left edge, then horizontally, keeping
    // the new top. On a 12000-twip screen the top becomes 6000 - 3277 = 2723, since integer
    // division drops the half twip.
    moveTwips(leftTwips(), screen.heightTwips() / 2 - heightTwips() / 2);
    moveTwips(screen.widthTwips() / 2 - widthTwips() / 2, topTwips());
    startMusic(MusicPiece::Closing);
}

void CreditsWindow::onPaint(QPainter& p)
{
    shape_.paint(*this, p);
}

void CreditsWindow::onUnload()
{
    shape_.unload();
    closeAllMusic();
}

void CreditsWindow::onExitClicked()
{
    Timer* timer = c().closeTimer.get();
    // The timer is stopped before unloading so its tick cannot reach closeCredits afterwards.
    // forms().end() comes after unload so that onUnload still drops the shape and stops the music.
    timer->setInterval(0);
    timer->setEnabled(false);
    unload();
    forms().end();
}

void CreditsWindow::onCloseTimer()
{
    // Only unloads the window; unlike the exit link, it does not end the program.
    closeCredits();
}

void CreditsWindow::closedByDesktop()
{
    // Closed from the desktop, the window ends the program as its "Salir" does.
    onExitClicked();
}

void CreditsWindow::onExitLinkMouseMove()
{
    // Pointing at the exit link marks it red and underlined. Pointing at the left picture turns it
    // blue, and clicking that picture puts it back to plain black.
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
    CreditsWindow::instance().unload();
}

}  // namespace varendil
