#include "main_window/rune_view.h"
#include "content/text_data.h"

#include <QFileInfo>
#include <exception>

#include "app/app.h"
#include "consultation/consultation_window.h"
#include "content/captions.h"
#include "content/readings.h"
#include "content/views.h"
#include "editor/diary_editor.h"
#include "main_window/main_window.h"
#include "main_window/picture_windows.h"
#include "main_window/placement.h"
#include "main_window/rune_stamp.h"
#include "platform/services.h"
#include "stories/stories_window.h"

namespace varendil {

using namespace platform;

namespace {

constexpr long kOpenFlags = CommonDialog::HideReadOnly | CommonDialog::NoChangeDir |
                            CommonDialog::ExtensionDifferent | CommonDialog::PathMustExist |
                            CommonDialog::FileMustExist | CommonDialog::ShareAware | CommonDialog::Explorer |
                            CommonDialog::LongNames;

constexpr auto R = ViewText::Reading;
constexpr auto O = ViewText::Own;
constexpr auto N = ViewText::None;
constexpr auto F = ViewText::ReadingFirstPart;
constexpr std::optional<int> kBox = std::nullopt;
// The views of upright Thurisaz and Gebo show no advice: their own texts take
// the room the advice would need.
// clang-format off
constexpr std::array<RuneViewRow, kOutcomeCount> kRuneViews = {{
    // Spanish and Portuguese: photograph height, Label26 top and height,
    // Label25 top and height, Label26 and Label25 texts
    {{{3030, 3100, 5815, 7700, 4500, O, R}, {3030, 3100, 5815, 7500, 4500, O, O}}},  // Fehu
    {{{3030, 3100, 5815, 5200, 6300, O, R}, {3030, 3100, 5815, 5200, 6300, R, R}}},  // Uruz
    {{{kBox, 4100, 5815, 6800, 4500, O, N}, {kBox, 4100, 5815, 6800, 4500, O, N}}},  // Thurisaz
    {{{3055, 3100, 5000, 7000, 2815, O, R}, {3055, 3100, 5000, 7400, 2815, O, O}}},  // Ansuz
    {{{3030, 3100, 5815, 7600, 5700, O, R}, {3030, 3100, 5815, 7100, 5700, O, R}}},  // Raidho
    {{{kBox, 3500, 5815, 6800, 4500, O, N}, {kBox, 3500, 5815, 8000, 4500, O, O}}},  // Kenaz
    {{{kBox, 3600, 5815, 6800, 4500, O, N}, {kBox, 3600, 5815, 6800, 4500, O, N}}},  // Gebo
    {{{kBox, 3800, 5815, 8300, 4500, O, R}, {kBox, 3800, 5815, 8300, 4500, O, R}}},  // Wunjo
    {{{kBox,  400, 5815, 4000, 5700, R, R}, {kBox,  400, 5815, 5200, 5700, O, O}}},  // Hagalaz
    {{{3030, 3100, 5815, 5500, 5400, O, O}, {3030, 3100, 5815, 5500, 5400, O, R}}},  // Nauthiz
    {{{3030, 2900, 5815, 6500, 5800, O, R}, {3030, 2900, 5815, 6500, 5800, R, R}}},  // Isa
    {{{kBox, 4100, 5815, 6800, 4500, O, N}, {kBox, 4100, 5815, 8400, 4500, O, R}}},  // Jera
    {{{3030, 3100, 5815, 6700, 5700, O, R}, {3030, 3100, 5815, 6700, 5700, R, R}}},  // Eiwaz
    {{{3055, 3100, 5815, 6700, 3000, O, R}, {3055, 3100, 5815, 6700, 3000, O, R}}},  // Perthro
    {{{kBox, 4100, 5815, 8700, 4500, R, R}, {kBox, 4100, 5815, 7300, 4000, R, R}}},  // Algiz
    {{{kBox,  800, 5815, 5000, 5800, O, O}, {kBox,  800, 5815, 4500, 5800, O, O}}},  // Sowelo
    {{{3030, 3100, 5815, 5800, 7000, R, R}, {3030, 3100, 5815, 7000, 4500, O, R}}},  // Tiwaz
    {{{kBox, 3500, 5815, 8000, 4500, O, R}, {kBox, 3500, 5815, 6800, 5000, O, R}}},  // Berkana
    {{{3030, 3300, 5815, 7800, 4500, O, R}, {3030, 3100, 5815, 7800, 4500, O, R}}},  // Ehwaz
    {{{kBox, 3950, 5815, 6800, 4500, O, N}, {kBox, 3950, 5815, 6800, 4500, O, N}}},  // Mannaz
    {{{kBox, 3600, 5815, 7000, 4500, O, N}, {kBox, 3600, 5815, 7300, 4500, O, R}}},  // Laguz
    {{{3030, 3100, 5815, 7000, 6300, O, R}, {3030, 3100, 5815, 7000, 6300, R, R}}},  // Inguz
    {{{kBox, 3600, 5815, 7800, 4500, R, R}, {3030, 3300, 5815, 7400, 5800, R, R}}},  // Dagaz
    {{{3255, 3100, 5815, 7000, 4500, R, R}, {3255, 3100, 5815, 7000, 4500, R, R}}},  // Othila
    {{{kBox, 3600,  950, 7800, 4500, R, R}, {kBox, 3600,  950, 8000, 4500, R, R}}},  // AnsuzI
    {{{kBox, 3200, 5815, 7400, 4500, R, R}, {kBox, 3200, 5815, 7700, 4500, R, R}}},  // BerkanaI
    {{{kBox, 3100, 5815, 6600, 4500, R, O}, {kBox, 3100, 5815, 6600, 4500, R, O}}},  // EhwazI
    {{{kBox, 3600, 5815, 7400, 4500, R, R}, {kBox, 3600, 5815, 7600, 4500, R, R}}},  // AlgizI
    {{{3030, 3100, 5815, 7700, 4500, O, R}, {3030, 3100, 5815, 7000, 4500, O, R}}},  // FehuI
    {{{kBox, 3200, 5815, 7400, 4500, R, R}, {kBox, 3200, 5815, 7700, 4500, R, R}}},  // KenazI
    {{{kBox, 3500, 5815, 6800, 4500, R, O}, {kBox, 3500, 5815, 6600, 4500, R, O}}},  // LaguzI
    {{{kBox, 3200, 5815, 6200, 4500, R, R}, {kBox, 3200, 5815, 6200, 4500, R, R}}},  // MannazI
    {{{kBox, 3000, 5815, 7800, 4500, R, R}, {kBox, 3000, 5815, 5800, 5400, R, R}}},  // NauthizI
    {{{kBox, 3200, 1150, 7400, 4500, R, R}, {kBox, 3200, 1150, 7700, 4500, R, R}}},  // OthilaI
    {{{3055, 3100, 5815, 6700, 3000, O, R}, {3055, 3100, 5815, 6700, 3000, O, R}}},  // PerthroI
    {{{kBox, 3100, 5815, 7000, 4500, R, R}, {kBox, 3100, 5815, 7300, 4500, R, R}}},  // WunjoI
    {{{kBox, 3000, 5815, 7500, 4500, R, R}, {kBox, 3000, 5815, 7500, 4500, R, R}}},  // TiwazI
    {{{kBox, 3200, 5815, 8000, 4500, R, R}, {kBox, 3200, 5815, 8000, 4500, R, R}}},  // UruzI
    {{{kBox, 4000, 5815, 7400, 5800, O, F}, {kBox, 4000, 5815, 7000, 5800, O, F}}},  // ThurisazI
    {{{kBox, 3200, 5815, 7600, 4500, R, R}, {kBox, 3200, 5815, 7800, 4500, R, R}}},  // RaidhoI
}};
// clang-format on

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

void applyRuneView(Form1& view, int outcomeIndex)
{
    const Language language = currentLanguage();
    const RuneViewLanguage& values = kRuneViews[std::size_t(outcomeIndex)].values[language];
    Form1Controls& k = view.c();
    if (PictureWindowForm* window = pictureWindowFor(outcome(outcomeIndex).window)) {
        window->Move(0, 0);
        window->setVisible(true);
        window->Show();
    } else {
        Image* photograph = k.Image1[std::size_t(photographSlot(outcomeIndex))];
        photograph->setVisible(true);
        if (values.photographHeight) {
            photograph->setHeight(*values.photographHeight);
        }
    }
    k.Label26->setTop(values.label26Top);
    k.Label26->setHeight(values.label26Height);
    k.Label25->setTop(values.label25Top);
    k.Label25->setHeight(values.label25Height);
    k.Label26->setCaption(runeViewParts(outcomeIndex, language, 26).join(QLatin1Char('\n')));
    k.Label25->setCaption(runeViewParts(outcomeIndex, language, 25).join(QLatin1Char('\n')));
}

void setConsultLinksEnabled(bool enabled)
{
    Form5Controls& consultation = Form5::DefaultInstance().c();
    consultation.Label1->setEnabled(enabled);
    consultation.Label2->setEnabled(enabled);
    consultation.Label3->setEnabled(enabled);
}

}  // namespace

const std::array<RuneViewRow, kOutcomeCount>& runeViewTable()
{
    return kRuneViews;
}

QStringList runeViewParts(int outcomeIndex, Language language, int panel)
{
    const RuneViewLanguage& values = kRuneViews.at(std::size_t(outcomeIndex)).values[language];
    const ViewText source = panel == 26 ? values.label26 : values.label25;
    const Outcome& shown = outcome(outcomeIndex);
    const content::ReadingText& reading = content::readingText(shown.rune, shown.orientation, language);
    const QStringList& readingParts = panel == 26 ? reading.label26 : reading.label25;
    switch (source) {
        case ViewText::Reading:
            return readingParts;
        case ViewText::ReadingFirstPart:
            return readingParts.mid(0, 1);
        case ViewText::Own: {
            const content::ViewOwnText& own = content::viewOwnText(stampName(outcomeIndex), language);
            return panel == 26 ? own.label26 : own.label25;
        }
        case ViewText::None:
            break;
    }
    return {};
}

QString Form1::MiFiltro() const
{
    return captions::kStampFilter[currentLanguage()];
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
        close->setCaption(captions::kClose[currentLanguage()]);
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
        view->Move(kMainWindowLeft, 0);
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
        if (const std::optional<int> shown = outcomeOfStampName(QFileInfo(NombreArchivo()).fileName())) {
            applyRuneView(*view, *shown);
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
