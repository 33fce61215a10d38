#include "welcome/credits_window.h"

#include "app/app.h"
#include "content/credits.h"
#include "content/pictures/credits.h"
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

Form8::Form8() : FormOf(QStringLiteral("Form8")) {}

Form8& Form8::DefaultInstance()
{
    return forms().defaultInstance<Form8>();
}

Form::Design Form8::design() const
{
    return Design{11895, 6555, content::creditsTexts().es.caption, kSysButtonHighlight, nullptr};
}

void Form8::buildControls(Form8Controls& c, QWidget* w)
{
    // Back to front: the pictures beneath the outline, the line and the texts.
    c.Image2 = new Image(w);
    c.Image2->Move(0, 0, 5880, 6555);
    c.Image2->setStretch(true);
    c.Image2->setPicture(&content::creditsLeftPicture);
    c.Image1 = new Image(w);
    c.Image1->Move(5880, 0, 6135, 6615);
    c.Image1->setStretch(true);
    c.Image1->setPicture(&content::creditsRightPicture);

    c.Shape1 = new Shape(w);
    c.Shape1->Move(0, 80, 11895, 6440);
    c.Shape1->setKind(Shape::Oval);
    c.Shape1->setBorderWidth(2);
    c.Line1 = new Line(w);
    c.Line1->setPoints(5860, 120, 5860, 6480);

    c.Label3 = makeLabel(w, 1560, 1080, 4410, 1050, kHeadingFont, kSysWindowText, true);
    c.Label2 = makeLabel(w, 600, 2160, 5175, 1815, kBibliographyFont, kSysWindowText, true);
    c.Label4 = makeLabel(w, 600, 3480, 5130, 2055, kDedicationFont, kBlack, true);
    c.Label1 = makeLabel(w, 3960, 5640, 855, 375, kExitFont, kBlack, true);
    c.Label5 = makeLabel(w, 6000, 690, 4455, 5895, kPoemFont, kDefaultLabelForeColor, false);

    c.Timer1 = std::make_unique<Timer>(*this, 50000, true);
    c.Timer1->onTimer = [this] { Timer1_Timer(); };

    c.Label1->onClick = [this] { Label1_Click(); };
    c.Label1->onMouseMove = [this](const MouseArgs&) { Label1_MouseMove(); };
    c.Image2->onClick = [this] { Image2_Click(); };
    c.Image2->onMouseMove = [this](const MouseArgs&) { Image2_MouseMove(); };
}

void Form8::writeTexts()
{
    const content::CreditsTexts& texts = content::creditsTexts()[currentLanguage()];
    setCaption(texts.caption);
    Form8Controls& k = c();
    k.Label3->setCaption(texts.heading);
    k.Label2->setCaption(texts.bibliography);
    k.Label4->setCaption(texts.dedication);
    k.Label5->setCaption(texts.poem);
}

void Form8::Form_Load()
{
    writeTexts();
    shape_.Load(*this);
    c().Label1->setCaption(Module1::Espanol == -1 ? content::creditsTexts().es.exit
                                                  : content::creditsTexts().pt.exit);
}

void Form8::Form_Activate()
{
    writeTexts();
    ScreenService& screen = *services().screen;
    Move(Left(), screen.heightTwips() / 2 - Height() / 2);
    Move(screen.widthTwips() / 2 - Width() / 2, Top());
    StartMusic(MusicPiece::Closing);
}

void Form8::Form_Paint(QPainter& p)
{
    shape_.Paint(*this, p);
}

void Form8::Form_Unload()
{
    shape_.Unload();
    CloseAllMusic();
}

void Form8::Label1_Click()
{
    Timer* timer = c().Timer1.get();
    timer->setInterval(0);
    timer->setEnabled(false);
    Unload();
    forms().End();
}

void Form8::Timer1_Timer()
{
    Module1::CerrarCreditos();
}

void Form8::closedByDesktop()
{
    // Closed from the desktop, the window ends the program as its "Salir" does.
    Label1_Click();
}

void Form8::Label1_MouseMove()
{
    c().Label1->setForeColor(kRed);
    c().Label1->setFontUnderline(true);
}

void Form8::Image2_MouseMove()
{
    c().Label1->setForeColor(kBlue);
    c().Label1->setFontUnderline(true);
}

void Form8::Image2_Click()
{
    c().Label1->setForeColor(kBlack);
    c().Label1->setFontUnderline(false);
}

}  // namespace varendil
