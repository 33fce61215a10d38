#include "main_window/main_window.h"
#include "main_window/placement.h"

#include <optional>

#include "app/app.h"
#include "consultation/consultation_window.h"
#include "content/captions.h"
#include "content/chart_layout.h"
#include "content/pictures.h"
#include "editor/diary_editor.h"
#include "main_window/photographs.h"
#include "welcome/welcome_window.h"

namespace varendil {

using namespace platform;

namespace {

const FontSpec kCommandFont{QStringLiteral("MS Sans Serif"), 9.75, false, true, false, false};
const FontSpec kPanelFont{QStringLiteral("MS Sans Serif"), 12, true, false, false, false};

Label* makeLabel(QWidget* parent, int left, int top, int width, int height, const QString& caption,
                 const FontSpec& font, OleColor foreColor, bool transparent, bool visible)
{
    auto* label = new Label(parent);
    label->Move(left, top, width, height);
    label->setFont(font);
    label->setForeColor(foreColor);
    label->setTransparent(transparent);
    if (!transparent) {
        label->setBackColor(kSysButtonHighlight);
    }
    label->setCaption(caption);
    label->setVisible(visible);
    return label;
}

// How a command label answers the pointer: colour and underline per event.
struct LinkLook {
    OleColor color;
    bool underline;
};
struct LinkLabelRow {
    Label* Form1Controls::*label;
    std::optional<LinkLook> mouseDown;
    std::optional<LinkLook> mouseUp;
    // The exit label keeps its hover colour when clicked.
    bool clickRecolours;
};

const LinkLook kHover{kRed, true};
const LinkLook kClicked{kBlue, false};

const std::array<LinkLabelRow, 8> kLinkLabels = {{
    {&Form1Controls::Label27, std::nullopt, std::nullopt, true},
    {&Form1Controls::Label28, LinkLook{kBlue, true}, LinkLook{kBlue, true}, true},
    {&Form1Controls::Label29, LinkLook{kBlack, true}, LinkLook{kBlack, true}, true},
    {&Form1Controls::Label30, LinkLook{kBlue, true}, LinkLook{kBlue, true}, true},
    {&Form1Controls::Label31, std::nullopt, std::nullopt, true},
    {&Form1Controls::Label32, std::nullopt, std::nullopt, true},
    {&Form1Controls::Label36, LinkLook{kBlue, true}, LinkLook{kBlue, true}, true},
    {&Form1Controls::Label37, std::nullopt, std::nullopt, false},
}};

void applyLook(Label* label, const LinkLook& look)
{
    label->setForeColor(look.color);
    label->setFontUnderline(look.underline);
}

}  // namespace

Form1::Form1() : FormOf(QStringLiteral("Form1")) {}

Form1& Form1::DefaultInstance()
{
    return forms().defaultInstance<Form1>();
}

Form::Design Form1::design() const
{
    return Design{10995, 11520, QStringLiteral("Varendil"), kSysButtonHighlight, &content::mainIcon};
}

void Form1::buildControls(Form1Controls& c, QWidget* w)
{
    // Back to front: a control made later lies in front of those made before.
    c.Label35 = makeLabel(w, 4560, 9795, 3255, 255, captions::kDateLineDesign, kCommandFont,
                          kDefaultLabelForeColor, true, false);
    c.Label33 =
        makeLabel(w, 480, 5640, 7455, 1695, QString(), kPanelFont, kDefaultLabelForeColor, true, true);
    c.Label26 = makeLabel(w, 0, 6345, 8850, 1815, QString(), kPanelFont, kBlack, true, true);
    c.Label25 =
        makeLabel(w, 40, 5880, 8415, 4500, QString(), kPanelFont, kDefaultLabelForeColor, true, false);
    c.Label27 = makeLabel(w, 3300, 9795, 1095, 255, captions::kOpenDesign, kCommandFont,
                          kDefaultLabelForeColor, true, true);
    c.Label29 =
        makeLabel(w, 4500, 9795, 855, 255, captions::kSaveDesign, kCommandFont, kSysWindowText, true, false);
    c.Label30 =
        makeLabel(w, 3300, 9795, 735, 255, captions::kClose.es, kCommandFont, kSysWindowText, true, false);
    c.Label32 = makeLabel(w, 1920, 9795, 855, 255, captions::kLessDesign, kCommandFont,
                          kDefaultLabelForeColor, false, false);
    c.Label31 = makeLabel(w, 1920, 9795, 1215, 255, captions::kMore.es, kCommandFont, kDefaultLabelForeColor,
                          false, false);
    c.Label34 = makeLabel(w, 600, 5520, 5895, 615, captions::kHint.es, kPanelFont, kDefaultLabelForeColor,
                          false, true);
    c.Label28 = makeLabel(w, 6000, 9795, 1335, 255, captions::kDiaryDesign, kCommandFont,
                          kDefaultLabelForeColor, false, true);
    c.Label36 = makeLabel(w, 0, 9795, 1695, 255, captions::kStoriesDesign, kCommandFont,
                          kDefaultLabelForeColor, true, true);
    for (int k = 0; k < 42; ++k) {
        auto* image = new Image(w);
        const QSize box = photographBox(k);
        image->Move(0, 0, box.width(), box.height());
        image->setPicture([k]() -> const QImage& { return content::runePhotograph(k); });
        c.Image1[std::size_t(k)] = image;
    }
    c.Label37 =
        makeLabel(w, 7680, 9795, 1695, 255, captions::kExitDesign, kCommandFont, kSysWindowText, true, true);

    // Picture boxes are windows of their own and lie in front of every label and image.
    c.Picture2 = new PictureBox(w);
    c.Picture2->Move(120, 6360, 7815, 1695);
    c.Picture2->setPicture(&content::bannerPicture);
    c.Picture2->setToolTipText(captions::kBannerTooltip.es);
    c.Picture2->setVisible(false);

    c.Picture1 = new PictureBox(w);
    c.Picture1->Move(720, 120, 6855, 4815);
    c.Picture1->setPicture(&content::boardPicture);
    // Label24 is in front of Label23 and so on down to Label1 at the back.
    for (int n = 0; n < 24; ++n) {
        const content::ChartCell& row = content::kChartCells[std::size_t(n)];
        auto* spot = new Label(c.Picture1);
        spot->Move(row.left, row.top, row.width, row.height);
        c.hotSpot[std::size_t(n)] = spot;
    }

    wireLinkLabels(c);
    wireHotSpots(c);
    c.Label25->onMouseMove = [this](const MouseArgs&) { Label25_MouseMove(); };
    c.Label26->onMouseMove = [this](const MouseArgs&) { Label26_MouseMove(); };
}

void Form1::wireLinkLabels(Form1Controls& c)
{
    for (const LinkLabelRow& row : kLinkLabels) {
        Label* label = c.*(row.label);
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
    c.Label31->onClick = [this] { Label31_Click(); };
    c.Label32->onClick = [this] { Label32_Click(); };
    c.Label28->onClick = [this] { Label28_Click(); };
    c.Label27->onClick = [this] { Label27_Click(); };
    c.Label29->onClick = [this] { Label29_Click(); };
    c.Label30->onClick = [this] { Label30_Click(); };
    c.Label36->onClick = [this] { Label36_Click(); };
    c.Label37->onClick = [this] { Label37_Click(); };
}

void Form1::Form_Load()
{
    Form1Controls& k = c();
    k.Label25->setTop(3800);
    for (Image* image : k.Image1) {
        image->setStretch(true);
    }
    for (Image* image : k.Image1) {
        image->setVisible(false);
        image->setBorderStyle(0);
        image->Move(kPhotographLeft, 0);
    }
    k.Label28->setVisible(true);
    k.Label31->setCaption(captions::kMore[currentLanguage()]);
    k.Label33->setTop(6380);
}

void Form1::Form_Activate()
{
    frmAbout::DefaultInstance().Unload();
}

void Form1::Form_Unload()
{
    frmEdito1::DefaultInstance().Unload();
}

void Form1::Form_MouseMove(const MouseArgs&)
{
    ResetLinkLabels();
}

void Form1::Label25_MouseMove()
{
    ResetLinkLabels();
}

void Form1::Label26_MouseMove()
{
    c().Label26->setForeColor(kBlack);
    ResetLinkLabels();
}

void Form1::ResetLinkLabels()
{
    Form1Controls& k = c();
    for (Label* label : {k.Label27, k.Label28, k.Label29, k.Label30, k.Label31, k.Label32, k.Label35,
                         k.Label36, k.Label37}) {
        label->setForeColor(kBlack);
        label->setFontUnderline(false);
    }
}

void Form1::falsear()
{
    Form5::DefaultInstance().c().Timer1->setEnabled(false);
    Form1Controls& k = c();
    k.Label26->setVisible(false);
    k.Label30->setVisible(false);
    k.Label34->setVisible(false);
    k.Label25->setVisible(true);
    k.Label33->setVisible(false);
    k.Label25->setTop(5100);
    k.Label25->setHeight(5300);
    k.Label25->setCaption(QString());
    k.Picture2->setVisible(false);
}

void Form1::Label31_Click()
{
    Form1Controls& k = c();
    applyLook(k.Label31, kClicked);
    for (Image* image : k.Image1) {
        image->Move(kPhotographLeft, 0);
    }
    k.Label26->setHeight(5815);
    k.Label25->setVisible(true);
    k.Label31->setVisible(false);
    k.Label32->setVisible(true);
    k.Label32->setCaption(captions::kLessAfterMore);
}

void Form1::Label32_Click()
{
    Form1Controls& k = c();
    applyLook(k.Label32, kClicked);
    for (Image* image : k.Image1) {
        image->Move(kPhotographLeft, 0);
    }
    k.Label26->setHeight(1150);
    k.Label25->setVisible(false);
    k.Label32->setVisible(false);
    k.Label31->setVisible(true);
    k.Label31->setCaption(captions::kMore[currentLanguage()]);
}

}  // namespace varendil
