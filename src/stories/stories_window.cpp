#include "stories/stories_window.h"

#include <cmath>

#include "consultation/consultation_window.h"
#include "content/pictures.h"
#include "content/pictures/stories.h"
#include "content/stories_texts.h"
#include "editor/diary_editor.h"
#include "main_window/main_window.h"
#include "platform/services.h"
#include "stories/stories_file.h"

namespace varendil {

using namespace platform;

namespace {

const FontSpec kTitleFont{QStringLiteral("Segoe Script"), 21.75, false, true, false, false};
const FontSpec kTextFont{QStringLiteral("MS Sans Serif"), 12, true, false, false, false};
const FontSpec kLinkFont{QStringLiteral("MS Sans Serif"), 8.25, false, true, false, false};

const QString kSettingSection = QStringLiteral("Opción");
const QString kSettingKey = QStringLiteral("Mostrar todos los relatos");

template <class T>
T* place(T* control, const TwipsRect& r)
{
    control->Move(r.left, r.top, r.width, r.height);
    return control;
}

Label* makeLabel(QWidget* parent, const TwipsRect& r, const FontSpec& font, OleColor color, bool visible)
{
    auto* label = place(new Label(parent), r);
    label->setFont(font);
    label->setForeColor(color);
    label->setVisible(visible);
    return label;
}

Label* makeLink(QWidget* parent, const TwipsRect& r, const StoriesCaption& text, OleColor color, bool visible)
{
    Label* label = makeLabel(parent, r, kLinkFont, color, visible);
    label->setCaption(text.caption);
    label->setToolTipText(text.tooltip);
    return label;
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
    c.Timer1 = std::make_unique<Timer>(*this, 40000, p.storyTimerEnabledAtDesign);
    c.Timer1->onTimer = [this] { Timer1_Timer(); };

    // Back to front: a control made later lies in front of those made before.
    buildGameControls(c, w);
    c.Label3 = makeLink(w, p.label3, p.label3Text, kBlack, true);
    c.Label3->setAlignment(p.storyLinkAlignment);
    c.Label2 = makeLink(w, p.label2, p.label2Text, kBlack, true);
    c.Label2->setAlignment(p.storyLinkAlignment);
    c.Label4 = makeLink(w, p.label4, p.label4Text, p.gameLinkColor, false);
    c.Label6 = makeLink(w, p.label6, p.label6Text, p.gameLinkColor, false);
    c.Label8 = makeLabel(w, p.label8, FontSpec{QStringLiteral("Segoe Script"), p.label8FontSize, true, true},
                         kBlack, true);
    c.Label8->setCaption(p.label8Text);

    // The story panel is a window of its own and lies in front of every label and image.
    c.Picture1 = place(new PictureBox(w), p.picture1);
    c.Picture1->setBackColor(p.panelBackColor);
    c.Picture1->setPicture(&content::lionPicture);
    c.Label1 = makeLabel(c.Picture1, p.label1, kTitleFont, kDefaultLabelForeColor, true);
    c.Label1->setTransparent(false);
    c.Label1->setBackColor(p.panelBackColor);
    c.Label1->setCaption(stories_texts::kPanelTitle);
    for (int k = 0; k < 14; ++k) {
        auto* face = new Image(c.Picture1);
        const QSize size = p.faceSizes[std::size_t(k)];
        face->Move(0, 0, size.width(), size.height());
        face->setPicture([k]() -> const QImage& { return content::initiationStonePicture(k); });
        c.Image2[std::size_t(k)] = face;
    }
    c.Text2 = makeTextBox(c.Picture1, p.text2);
    c.Text2->setText(p.text2Design);
    c.Text1 = makeTextBox(c.Picture1, p.text1);
    c.Text1->setBackColor(kSysButtonHighlight);
    c.Text1->setVisible(false);

    wireLinkColours(c);
    c.Label3->onClick = [this] { Label3_Click(); };
    c.Label8->onClick = [this] { Label8_Click(); };
    c.Label2->onClick = [this] { Label2_Click(); };
    c.Label4->onClick = [this] { Label4_Click(); };
    c.Label6->onClick = [this] { Label6_Click(); };
}

void StoriesWindow::buildGameControls(StoriesControls& c, QWidget* w)
{
    const StoriesProfile& p = profile_;
    c.Image3 = place(new Image(w), p.image3);
    c.Image3->setStretch(true);
    c.Image3->setPicture(&content::ringPicture);
    c.Image3->setVisible(false);
    for (auto it = p.backsFrontToBack.rbegin(); it != p.backsFrontToBack.rend(); ++it) {
        const int k = *it;
        auto* back = new Image(w);
        const QPoint at = p.backPositions[std::size_t(k)];
        back->Move(at.x(), at.y(), 750, 795);
        back->setStretch(true);
        back->setPicture(&content::stoneBack);
        back->onClick = [this, k] { Image1_Click(k); };
        back->onMouseMove = [this](const MouseArgs&) { this->c().Timer1->setEnabled(true); };
        c.Image1[std::size_t(k)] = back;
    }
    c.Label10 = makeLabel(w, p.label10, kTextFont, kDefaultLabelForeColor, false);
    c.Label5 = makeLabel(w, p.label5, kTextFont, kDefaultLabelForeColor, false);
    c.Label7 = makeLabel(w, p.label7, kTextFont, kDefaultLabelForeColor, false);
}

void StoriesWindow::wireLinkColours(StoriesControls& c)
{
    c.Picture1->onMouseMove = [&c](const MouseArgs&) {
        look(c.Label2, kBlack, false);
        look(c.Label3, kBlack, false);
    };
    c.Text2->onMouseMove = [&c](const MouseArgs&) {
        for (Label* l : {c.Label2, c.Label3, c.Label4, c.Label6, c.Label8}) {
            look(l, kBlack, false);
        }
    };
    c.Label5->onMouseMove = [&c](const MouseArgs&) {
        look(c.Label4, kBlack, false);
        look(c.Label6, kBlack, false);
    };
    for (Label* l : {c.Label2, c.Label3, c.Label6, c.Label8}) {
        l->onMouseMove = [l](const MouseArgs&) { look(l, kRed, true); };
    }
    c.Label4->onMouseMove = [&c](const MouseArgs&) {
        look(c.Label4, kRed, true);
        look(c.Label6, kRed, true);
    };
    c.Label3->onMouseDown = [&c, color = profile_.label3PressColor](const MouseArgs&) {
        look(c.Label3, color, true);
    };
    c.Label3->onMouseUp = [&c](const MouseArgs&) { look(c.Label3, kBlue, true); };
}

void StoriesWindow::Form_Load()
{
    Randomize();
    StoriesControls& k = c();
    for (Image* face : k.Image2) {
        face->setStretch(true);
        face->setVisible(false);
        face->Move(2640, 2160);
    }
    for (Image* back : k.Image1) {
        back->setVisible(false);
        back->setEnabled(false);
    }
    Move(Left(), 0);
    Move(0, Top());
    if (showAllStoriesSetting() == 0) {
        return;
    }
    if (!LoadTips(services().folders->findShippedFile(profile_.storiesFileName))) {
        k.Text2->setText(profile_.missingFileMessage(profile_.storiesFileName));
    }
}

bool StoriesWindow::LoadTips(const QString& path)
{
    if (path.isEmpty()) {
        return false;
    }
    // A file that exists but cannot be read counts as missing.
    std::optional<QByteArray> bytes = services().files->readAll(path);
    if (!bytes) {
        return false;
    }
    tipCollection_ = StoriesFile(*std::move(bytes));
    ShowNextTip();
    return true;
}

void StoriesWindow::ShowNextTip()
{
    ++currentTipIndex_;
    if (currentTipIndex_ > tipCollection_.size()) {
        currentTipIndex_ = 1;
    }
    DisplayCurrentTip();
}

void StoriesWindow::DisplayCurrentTip()
{
    // The index always names a story once there are any; the bound check only
    // keeps an outside call before the first story from reading past the list.
    if (!tipCollection_.isEmpty() && currentTipIndex_ >= 1 && currentTipIndex_ <= tipCollection_.size()) {
        c().Text2->setText(tipCollection_.story(currentTipIndex_ - 1));
    }
}

void StoriesWindow::Timer1_Timer()
{
    ShowNextTip();
}

void StoriesWindow::Form_MouseMove(const MouseArgs&)
{
    StoriesControls& k = c();
    for (Label* l : {k.Label2, k.Label3, k.Label4, k.Label6}) {
        look(l, kBlack, false);
    }
    k.Timer1->setEnabled(true);
}

void StoriesWindow::Label3_Click()
{
    StoriesControls& k = c();
    k.Text1->setVisible(false);
    k.Image3->setVisible(false);
    look(k.Label3, kBlue, false);
    for (Image* face : k.Image2) {
        face->setVisible(false);
    }
    k.Text2->setVisible(true);
    for (Image* back : k.Image1) {
        back->setVisible(false);
    }
    k.Timer1->setEnabled(false);
    ShowNextTip();
}

void StoriesWindow::Label8_Click()
{
    if (!frmEdito1::DefaultInstance().ConfirmUnsavedEdits()) {
        return;
    }
    look(c().Label8, kBlue, false);
    Form1& main = Form1::DefaultInstance();
    main.Show();
    main.setVisible(true);
    main.c().Label37->setVisible(true);
    frmEdito1::DefaultInstance().Unload();
    Unload();
}

void StoriesWindow::Form_Unload()
{
    Form1::DefaultInstance().c().Label36->setVisible(true);
}

int StoriesWindow::verticalTwips(int value) const
{
    return int(std::lround(value * profile_.verticalUnit));
}

frmTip::frmTip() : StoriesWindow(tipProfile()) {}

frmTip& frmTip::DefaultInstance()
{
    return forms().defaultInstance<frmTip>();
}

frmTop::frmTop() : StoriesWindow(topProfile()) {}

frmTop& frmTop::DefaultInstance()
{
    return forms().defaultInstance<frmTop>();
}

void joinStoriesToBlink()
{
    static bool joined = false;
    if (joined) {
        return;
    }
    joined = true;
    auto& rows = Form5::BlinkingLabels();
    rows.push_back({[] { return frmTip::DefaultInstance().c().Label4; }, kBlack});
    rows.push_back({[] { return frmTip::DefaultInstance().c().Label3; }, kBlack});
    rows.push_back({[] { return frmTip::DefaultInstance().c().Label6; }, kBlack});
    rows.push_back({[] { return frmTop::DefaultInstance().c().Label4; }, kBlack});
    rows.push_back({[] { return frmTop::DefaultInstance().c().Label3; }, kBlack});
    rows.push_back({[] { return frmTop::DefaultInstance().c().Label6; }, kBlack});
}

}  // namespace varendil
