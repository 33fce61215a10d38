#include "main_window/rune_view.h"
#include "content/text_data.h"

#include <QFileInfo>
#include <exception>

#include "app/module1.h"
#include "consultation/form5.h"
#include "content/captions.h"
#include "content/readings.h"
#include "content/views.h"
#include "editor/frm_edito1.h"
#include "main_window/form1.h"
#include "main_window/picture_windows.h"
#include "main_window/rune_stamp.h"
#include "platform/services.h"
#include "stories/stories_window.h"

namespace varendil {

using namespace platform;

namespace {

const QString kFilterEs = QStringLiteral("Archivos de Varendil(*.Vrd)|*.Vrd");
const QString kFilterPt = QStringLiteral("Arquivos do Varendil(*.Vrd)|*.Vrd");
const QString kClosePt = QStringLiteral("Fechar");
constexpr long kOpenFlags = 0x285C0C;

constexpr auto R = ViewText::Reading;
constexpr auto O = ViewText::Own;
constexpr auto N = ViewText::None;
constexpr auto F = ViewText::ReadingFirstPart;
constexpr std::optional<int> kBox = std::nullopt;
constexpr auto U = Orientation::Upright;
constexpr auto I = Orientation::Inverted;
constexpr auto P = PictureWindow::None;
constexpr auto W6 = PictureWindow::Form6;
constexpr auto W7 = PictureWindow::Form7;

// Upright Thurisaz and Gebo show their readings' advice, as every other
// upright outcome with an advice does.
// clang-format off
using enum Rune;
constexpr std::array<RuneViewRow, 40> kRuneViews = {{
    // key, rune, orientation, photograph, window; Spanish and Portuguese: photograph height,
    // Label26 top and height, Label25 top and height, Label26 and Label25 texts
    {"Fehu.Vrd",     Fehu,     U,  0, P,  {3030, 3100, 5815, 7700, 4500, O, R}, {3030, 3100, 5815, 7500, 4500, O, O}},
    {"Uruz.Vrd",     Uruz,     U,  1, P,  {3030, 3100, 5815, 5200, 6300, O, R}, {3030, 3100, 5815, 5200, 6300, R, R}},
    {"Thurisaz.Vrd", Thurisaz, U,  2, P,  {kBox, 4100, 5815, 6800, 4500, O, R}, {kBox, 4100, 5815, 6800, 4500, O, R}},
    {"Ansuz.Vrd",    Ansuz,    U,  3, P,  {3055, 3100, 5000, 7000, 2815, O, R}, {3055, 3100, 5000, 7400, 2815, O, O}},
    {"Raidho.Vrd",   Raidho,   U,  4, P,  {3030, 3100, 5815, 7600, 5700, O, R}, {3030, 3100, 5815, 7100, 5700, O, R}},
    {"Kenaz.Vrd",    Kenaz,    U,  5, P,  {kBox, 3500, 5815, 6800, 4500, O, N}, {kBox, 3500, 5815, 8000, 4500, O, O}},
    {"Gebo.Vrd",     Gebo,     U,  6, P,  {kBox, 3600, 5815, 6800, 4500, O, R}, {kBox, 3600, 5815, 6800, 4500, O, R}},
    {"Wunjo.Vrd",    Wunjo,    U,  7, P,  {kBox, 3800, 5815, 8300, 4500, O, R}, {kBox, 3800, 5815, 8300, 4500, O, R}},
    {"Hagalaz.Vrd",  Hagalaz,  U,  8, W6, {kBox,  400, 5815, 4000, 5700, R, R}, {kBox,  400, 5815, 5200, 5700, O, O}},
    {"Nauthiz.Vrd",  Nauthiz,  U,  9, P,  {3030, 3100, 5815, 5500, 5400, O, O}, {3030, 3100, 5815, 5500, 5400, O, R}},
    {"Isa.Vrd",      Isa,      U, 10, P,  {3030, 2900, 5815, 6500, 5800, O, R}, {3030, 2900, 5815, 6500, 5800, R, R}},
    {"Jera.Vrd",     Jera,     U, 11, P,  {kBox, 4100, 5815, 6800, 4500, O, N}, {kBox, 4100, 5815, 8400, 4500, O, R}},
    {"Eiwaz.Vrd",    Eiwaz,    U, 12, P,  {3030, 3100, 5815, 6700, 5700, O, R}, {3030, 3100, 5815, 6700, 5700, R, R}},
    {"Perthro.Vrd",  Perthro,  U, 13, P,  {3055, 3100, 5815, 6700, 3000, O, R}, {3055, 3100, 5815, 6700, 3000, O, R}},
    {"Algiz.Vrd",    Algiz,    U, 14, P,  {kBox, 4100, 5815, 8700, 4500, R, R}, {kBox, 4100, 5815, 7300, 4000, R, R}},
    {"Sowelo.Vrd",   Sowelo,   U, 15, W7, {kBox,  800, 5815, 5000, 5800, O, O}, {kBox,  800, 5815, 4500, 5800, O, O}},
    {"Tiwaz.Vrd",    Tiwaz,    U, 16, P,  {3030, 3100, 5815, 5800, 7000, R, R}, {3030, 3100, 5815, 7000, 4500, O, R}},
    {"Berkana.Vrd",  Berkana,  U, 17, P,  {kBox, 3500, 5815, 8000, 4500, O, R}, {kBox, 3500, 5815, 6800, 5000, O, R}},
    {"Ehwaz.Vrd",    Ehwaz,    U, 18, P,  {3030, 3300, 5815, 7800, 4500, O, R}, {3030, 3100, 5815, 7800, 4500, O, R}},
    {"Mannaz.Vrd",   Mannaz,   U, 19, P,  {kBox, 3950, 5815, 6800, 4500, O, N}, {kBox, 3950, 5815, 6800, 4500, O, N}},
    {"Laguz.Vrd",    Laguz,    U, 20, P,  {kBox, 3600, 5815, 7000, 4500, O, N}, {kBox, 3600, 5815, 7300, 4500, O, R}},
    {"Inguz.Vrd",    Inguz,    U, 21, P,  {3030, 3100, 5815, 7000, 6300, O, R}, {3030, 3100, 5815, 7000, 6300, R, R}},
    {"Dagaz.Vrd",    Dagaz,    U, 22, P,  {kBox, 3600, 5815, 7800, 4500, R, R}, {3030, 3300, 5815, 7400, 5800, R, R}},
    {"Othila.Vrd",   Othila,   U, 23, P,  {3255, 3100, 5815, 7000, 4500, R, R}, {3255, 3100, 5815, 7000, 4500, R, R}},
    {"AnsuzI.Vrd",   Ansuz,    I, 24, P,  {kBox, 3600,  950, 7800, 4500, R, R}, {kBox, 3600,  950, 8000, 4500, R, R}},
    {"BerkanaI.Vrd", Berkana,  I, 25, P,  {kBox, 3200, 5815, 7400, 4500, R, R}, {kBox, 3200, 5815, 7700, 4500, R, R}},
    {"EhwazI.Vrd",   Ehwaz,    I, 26, P,  {kBox, 3100, 5815, 6600, 4500, R, O}, {kBox, 3100, 5815, 6600, 4500, R, O}},
    {"AlgizI.Vrd",   Algiz,    I, 27, P,  {kBox, 3600, 5815, 7400, 4500, R, R}, {kBox, 3600, 5815, 7600, 4500, R, R}},
    {"FehuI.Vrd",    Fehu,     I, 28, P,  {3030, 3100, 5815, 7700, 4500, O, R}, {3030, 3100, 5815, 7000, 4500, O, R}},
    {"KenazI.Vrd",   Kenaz,    I, 30, P,  {kBox, 3200, 5815, 7400, 4500, R, R}, {kBox, 3200, 5815, 7700, 4500, R, R}},
    {"LaguzI.Vrd",   Laguz,    I, 31, P,  {kBox, 3500, 5815, 6800, 4500, R, O}, {kBox, 3500, 5815, 6600, 4500, R, O}},
    {"MannazI.Vrd",  Mannaz,   I, 32, P,  {kBox, 3200, 5815, 6200, 4500, R, R}, {kBox, 3200, 5815, 6200, 4500, R, R}},
    {"NauthizI.Vrd", Nauthiz,  I, 33, P,  {kBox, 3000, 5815, 7800, 4500, R, R}, {kBox, 3000, 5815, 5800, 5400, R, R}},
    {"OthilaI.Vrd",  Othila,   I, 34, P,  {kBox, 3200, 1150, 7400, 4500, R, R}, {kBox, 3200, 1150, 7700, 4500, R, R}},
    {"PerthroI.Vrd", Perthro,  I, 35, P,  {3055, 3100, 5815, 6700, 3000, O, R}, {3055, 3100, 5815, 6700, 3000, O, R}},
    {"WunjoI.Vrd",   Wunjo,    I, 36, P,  {kBox, 3100, 5815, 7000, 4500, R, R}, {kBox, 3100, 5815, 7300, 4500, R, R}},
    {"TiwazI.Vrd",   Tiwaz,    I, 37, P,  {kBox, 3000, 5815, 7500, 4500, R, R}, {kBox, 3000, 5815, 7500, 4500, R, R}},
    {"UruzI.Vrd",    Uruz,     I, 38, P,  {kBox, 3200, 5815, 8000, 4500, R, R}, {kBox, 3200, 5815, 8000, 4500, R, R}},
    {"ThurisazI.Vrd", Thurisaz, I, 39, P,  {kBox, 4000, 5815, 7400, 5800, O, F}, {kBox, 4000, 5815, 7000, 5800, O, F}},
    {"RaidhoI.Vrd",  Raidho,   I, 41, P,  {kBox, 3200, 5815, 7600, 4500, R, R}, {kBox, 3200, 5815, 7800, 4500, R, R}},
}};
// clang-format on

QString keyText(const RuneViewRow& row)
{
    return content::toQString(row.key);
}

// From its creation on, a failing step of the view's building is passed over
// and the building goes on with the next.
template <class Step>
void resumeNext(Step&& step)
{
    try {
        step();
    } catch (const std::exception&) {
    }
}

void applyRuneView(Form1& view, const RuneViewRow& row)
{
    const Language language = spanishSelected() ? Language::Spanish : Language::Portuguese;
    const RuneViewLanguage& values = language == Language::Spanish ? row.spanish : row.portuguese;
    Form1Controls& k = view.c();
    if (PictureWindowForm* window = pictureWindowFor(row.window)) {
        window->Move(0, 0);
        window->setVisible(true);
        window->Show();
    } else {
        Image* photograph = k.Image1[std::size_t(row.photograph)];
        photograph->setVisible(true);
        if (values.photographHeight) {
            photograph->setHeight(*values.photographHeight);
        }
    }
    k.Label26->setTop(values.label26Top);
    k.Label26->setHeight(values.label26Height);
    k.Label25->setTop(values.label25Top);
    k.Label25->setHeight(values.label25Height);
    k.Label26->setCaption(runeViewParts(row, language, 26).join(QLatin1Char('\n')));
    k.Label25->setCaption(runeViewParts(row, language, 25).join(QLatin1Char('\n')));
}

void setConsultLinksEnabled(bool enabled)
{
    Form5Controls& consultation = Form5::DefaultInstance().c();
    consultation.Label1->setEnabled(enabled);
    consultation.Label2->setEnabled(enabled);
    consultation.Label3->setEnabled(enabled);
}

}  // namespace

const std::array<RuneViewRow, 40>& runeViewTable()
{
    return kRuneViews;
}

const RuneViewRow* findRuneView(const QString& bareName)
{
    for (const RuneViewRow& row : kRuneViews) {
        if (bareName == content::toQString(row.key)) {
            return &row;
        }
    }
    return nullptr;
}

QStringList runeViewParts(const RuneViewRow& row, Language language, int panel)
{
    const RuneViewLanguage& values = language == Language::Spanish ? row.spanish : row.portuguese;
    const ViewText source = panel == 26 ? values.label26 : values.label25;
    const content::ReadingText& reading = content::readingText(row.rune, row.orientation, language);
    const QStringList& readingParts = panel == 26 ? reading.label26 : reading.label25;
    switch (source) {
        case ViewText::Reading:
            return readingParts;
        case ViewText::ReadingFirstPart:
            return readingParts.mid(0, 1);
        case ViewText::Own: {
            const content::ViewOwnText& own = content::viewOwnText(keyText(row), language);
            return panel == 26 ? own.label26 : own.label25;
        }
        case ViewText::None:
            break;
    }
    return {};
}

QString Form1::MiFiltro() const
{
    return spanishSelected() ? kFilterEs : kFilterPt;
}

std::vector<Form1*> Form1::openViews()
{
    std::vector<Form1*> open;
    for (const std::unique_ptr<Form1>& view : DefaultInstance().views_) {
        if (view->isLoaded()) {
            open.push_back(view.get());
        }
    }
    return open;
}

void Form1::Label27_Click()
{
    frmTip::DefaultInstance().Unload();
    frmTop::DefaultInstance().Unload();
    c().Label27->setForeColor(kBlue);
    c().Label27->setFontUnderline(false);
    Form5::DefaultInstance().c().Timer1->setEnabled(false);
    DefaultInstance().CDL_AbrirDatos();
}

void Form1::CDL_AbrirDatos()
{
    try {
        CommonDialog& dialog = c().CMDialog1;
        dialog.DialogTitle = QString();
        dialog.Filter = MiFiltro();
        dialog.InitDir = services().folders->programFolder();
        dialog.Flags = kOpenFlags;
        // Cancel leaves FileName and FileTitle as they were, so the last file
        // chosen (or the name the last save proposed) is opened again.
        dialog.ShowOpen();
        setNombreArchivo(dialog.FileName);
        // Without a file title of at least the extension's length there is
        // nothing to name the window after, and the command gives up.
        const qsizetype kept = dialog.FileTitle.size() - 4;
        if (kept < 0) {
            c().Label27->setVisible(true);
            return;
        }
        setCaption(dialog.FileTitle.left(kept));
    } catch (const std::exception&) {
        c().Label27->setVisible(true);
        return;
    }
    Abrir();
}

void Form1::Abrir()
{
    const QString path = c().CMDialog1.FileName;
    // Hidden files are absent to the old existence test, as are folders and devices.
    if (!services().files->isNormalFile(path) || QFileInfo(path).isHidden()) {
        return;
    }

    Form1* view = nullptr;
    try {
        std::erase_if(views_,
                      [](const std::unique_ptr<Form1>& v) { return !v->isLoaded() && !v->isUnloading(); });
        views_.push_back(std::make_unique<Form1>());
        view = views_.back().get();
        view->Load();
    } catch (const std::exception&) {
        return;
    }

    resumeNext([&] {
        Label* close = view->c().Label30;
        close->setVisible(true);
        close->setForeColor(kBlack);
        close->setFontUnderline(false);
        close->setCaption(spanishSelected() ? captions::kCloseDesign : kClosePt);
    });
    resumeNext([&] {
        const std::optional<QByteArray> head = services().files->readHead(NombreArchivo(), kStampHeadBytes);
        view->c().Label35->setCaption(head ? stampFirstLine(*head) : QString());
        view->c().Label35->setVisible(true);
    });
    resumeNext([&] {
        Form1Controls& k = view->c();
        k.Picture1->setVisible(false);
        k.Picture2->setVisible(false);
        view->Move(11000, 0);
        for (Label* label : {k.Label31, k.Label32, k.Label34, k.Label33}) {
            label->setVisible(false);
        }
        k.Label26->setVisible(true);
        k.Label25->setVisible(true);
        k.Label26->setTop(3100);
        k.Label26->setHeight(5815);
        k.Label26->setLeft(0);
        k.Label26->setForeColor(kBlack);
        k.Label29->setVisible(false);
        k.Label25->setTop(6800);
        for (Label* label : {k.Label37, k.Label28, k.Label27, k.Label36}) {
            label->setVisible(false);
        }
    });
    resumeNext([] { setConsultLinksEnabled(false); });
    resumeNext([&] {
        for (Image* photograph : view->c().Image1) {
            photograph->setTop(0);
        }
    });
    resumeNext([&] { c().Label27->setVisible(false); });
    resumeNext([&] {
        view->Show();
        Hide();
    });
    resumeNext([&] {
        // The outcome is known from the file's own name, whatever title the dialog kept.
        if (const RuneViewRow* row = findRuneView(QFileInfo(NombreArchivo()).fileName())) {
            applyRuneView(*view, *row);
        }
    });
}

void Form1::Label30_Click()
{
    // Closing a view unloads the diary editor with it.
    if (!frmEdito1::DefaultInstance().ConfirmUnsavedEdits()) {
        return;
    }
    Form1& main = DefaultInstance();
    main.setVisible(true);
    if (pictureWindowShown(PictureWindow::Form6)) {
        Form6::DefaultInstance().Hide();
    } else if (pictureWindowShown(PictureWindow::Form7)) {
        Form7::DefaultInstance().Hide();
    }
    c().Label30->setForeColor(kBlue);
    c().Label30->setFontUnderline(false);
    Form5::DefaultInstance().c().Timer1->setEnabled(false);
    for (Label* label : {main.c().Label37, main.c().Label36, main.c().Label28, main.c().Label27}) {
        label->setVisible(true);
    }
    setConsultLinksEnabled(true);
    Unload();
}

}  // namespace varendil
