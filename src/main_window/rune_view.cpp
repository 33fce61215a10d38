/*
 * Opens a stamp file chosen in the file dialog into a separate MainWindow instance that shows the
 * stamped outcome under its date line, and closes that view back to the main window. Control runs
 * from onOpenClicked to chooseStampFile to openStampView. openStampView adds the view to views_,
 * sets it up, hides the main window and shows the outcome named by the file. kRuneViews gives, per
 * outcome and language, the photograph height, the panel tops and heights, and where each panel's
 * text comes from. runeViewParts turns that source into text. Closing re-enables the draw links
 * that opening disabled.
 */
#include "main_window/rune_view.h"
#include "content/text_data.h"

#include <QFileInfo>

#include "consultation/consultation_window.h"
#include "content/captions.h"
#include "content/language.h"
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

// FileMustExist and PathMustExist make the open dialog accept only an existing file; NoChangeDir
// is among the flags.
constexpr long kOpenFlags = CommonDialog::HideReadOnly | CommonDialog::NoChangeDir |
                            CommonDialog::ExtensionDifferent | CommonDialog::PathMustExist |
                            CommonDialog::FileMustExist | CommonDialog::ShareAware | CommonDialog::Explorer |
                            CommonDialog::LongNames;

// The one-letter aliases keep each table row on one line; kBox marks a photograph that keeps its
// designed height.
constexpr auto R = ViewText::Reading;
constexpr auto O = ViewText::Own;
constexpr auto N = ViewText::None;
constexpr auto F = ViewText::ReadingFirstPart;
constexpr std::optional<int> kBox = std::nullopt;
// The views of upright Thurisaz and Gebo show no advice: their own texts take
// the room the advice would need.
// clang-format off
constexpr std::array<RuneViewRow, kOutcomeCount> kRuneViews = {{
    // Spanish and Portuguese: photograph height, reading panel top and height,
    // advice panel top and height, reading and advice panel texts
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

}  // namespace

// Rows are indexed by outcome index, in the outcomes' order.
const std::array<RuneViewRow, kOutcomeCount>& runeViewTable()
{
    return kRuneViews;
}

QStringList runeViewParts(int outcomeIndex, Language language, ViewPanel panel)
{
    // at() throws std::out_of_range for an index outside the table.
    const RuneViewLanguage& values = kRuneViews.at(std::size_t(outcomeIndex)).values[language];
    const ViewText source = panel == ViewPanel::Reading ? values.readingPanel : values.advicePanel;
    const Outcome& shown = outcome(outcomeIndex);
    const content::ReadingText& reading = content::readingText(shown.rune, shown.orientation, language);
    const QStringList& readingParts =
        panel == ViewPanel::Reading ? reading.readingPanel : reading.advicePanel;
    // For example, upright Thurisaz in Spanish has Own and None: the reading panel gets the view's
    // own wording, found by the outcome's stamp name, and the advice panel gets an empty list.
    // ThurisazI's advice takes only the first part of the reading's advice, and mid gives an empty
    // list if there is none.
    switch (source) {
        case ViewText::Reading:
            return readingParts;
        case ViewText::ReadingFirstPart:
            return readingParts.mid(0, 1);
        case ViewText::Own: {
            const content::ViewOwnText& own = content::viewOwnText(stampName(outcomeIndex), language);
            return panel == ViewPanel::Reading ? own.readingPanel : own.advicePanel;
        }
        case ViewText::None:
            break;
    }
    return {};
}

QString MainWindow::stampFilter() const
{
    return captions::kStampFilter[currentLanguage()];
}

// Walks the singleton's views_, not this window's, and skips entries that are no longer loaded;
// openStampView prunes those only at the next open.
std::vector<MainWindow*> MainWindow::openViews()
{
    std::vector<MainWindow*> open;
    for (const std::unique_ptr<MainWindow>& view : instance().views_) {
        if (view->isLoaded()) {
            open.push_back(view.get());
        }
    }
    return open;
}

void MainWindow::onOpenClicked()
{
    // Both stories windows are unloaded and any pending hint is cancelled before the dialog opens.
    SpanishStoriesWindow::instance().unload();
    PortugueseStoriesWindow::instance().unload();
    c().openCommand->setForeColor(kBlue);
    c().openCommand->setFontUnderline(false);
    ConsultationWindow::instance().cancelHint();
    instance().chooseStampFile();
}

void MainWindow::chooseStampFile()
{
    CommonDialog& dialog = c().fileDialog;
    dialog.dialogTitle = QString();
    dialog.filter = stampFilter();
    dialog.initDir = services().folders->programFolder();
    dialog.flags = kOpenFlags;
    // Cancel leaves fileName and fileTitle as they were, so the last file
    // chosen (or the name the last save proposed) is opened again.
    dialog.showOpen();
    // The file name is taken even after a cancel, so a cancelled dialog reopens the previous file.
    setFileName(dialog.fileName);
    // Without a file title of at least the extension's length there is
    // nothing to name the window after, and the command gives up.
    const qsizetype kept = dialog.fileTitle.size() - 4;
    if (kept < 0) {
        c().openCommand->setVisible(true);
        return;
    }
    setCaption(dialog.fileTitle.left(kept));
    openStampView();
}

void MainWindow::openStampView()
{
    const QString path = c().fileDialog.fileName;
    // Hidden files are absent to the old existence test, as are folders and devices.
    if (!services().files->isNormalFile(path) || QFileInfo(path).isHidden()) {
        return;
    }

    // A view that is still unloading is kept, since erasing it would destroy it in the middle of
    // its unload.
    std::erase_if(views_,
                  [](const std::unique_ptr<MainWindow>& v) { return !v->isLoaded() && !v->isUnloading(); });
    views_.push_back(std::make_unique<MainWindow>());
    MainWindow* view = views_.back().get();
    // The view is loaded before its setup, so its controls exist when setUpAsStampView reaches
    // them.
    view->load();

    // The view reads the main window's file name, the one chooseStampFile stored.
    view->setUpAsStampView(fileName());
    // The draw links stay disabled while a view is open; onCloseClicked enables them again.
    ConsultationWindow::instance().setDrawLinksEnabled(false);
    c().openCommand->setVisible(false);
    view->show();
    // The main window hides itself; onCloseClicked makes it visible again.
    hide();
    // The outcome is known from the file's own name, whatever title the dialog kept.
    if (const std::optional<int> shown = outcomeOfStampName(QFileInfo(fileName()).fileName())) {
        // A file name that matches no outcome leaves the view showing its date line but no stone.
        view->showStampedOutcome(*shown);
    }
}

void MainWindow::setUpAsStampView(const QString& path)
{
    Label* close = c().closeCommand;
    close->setVisible(true);
    close->setForeColor(kBlack);
    close->setFontUnderline(false);
    close->setCaption(captions::kClose[currentLanguage()]);
    // A file whose head cannot be read gives an empty date line rather than failing the open.
    const std::optional<QByteArray> head = services().files->readHead(path, kStampHeadBytes);
    c().dateLine->setCaption(head ? stampFirstLine(*head) : QString());
    c().dateLine->setVisible(true);
    MainWindowControls& k = c();
    k.chart->setVisible(false);
    k.banner->setVisible(false);
    moveTwips(kMainWindowLeft, 0);
    // The chart's hint and blinking links have no part in a view, so they are hidden.
    for (Label* label : {k.moreCommand, k.lessCommand, k.hintPanel, k.drawHint}) {
        label->setVisible(false);
    }
    k.readingPanel->setVisible(true);
    k.advicePanel->setVisible(true);
    // These panel values are only a base: showStampedOutcome sets every top and height again for
    // the outcome.
    k.readingPanel->setTop(3100);
    k.readingPanel->setHeight(5815);
    k.readingPanel->setLeft(0);
    k.readingPanel->setForeColor(kBlack);
    k.saveCommand->setVisible(false);
    k.advicePanel->setTop(6800);
    for (Label* label : {k.exitCommand, k.diaryCommand, k.openCommand, k.storiesCommand}) {
        label->setVisible(false);
    }
    // Every photograph moves to the top of the view whether or not it is shown.
    for (Image* photograph : c().photographs) {
        photograph->setTop(0);
    }
}

void MainWindow::showStampedOutcome(int outcomeIndex)
{
    const Language language = currentLanguage();
    // operator[] does no bounds check, so the index must come from outcomeOfStampName.
    const RuneViewLanguage& values = kRuneViews[std::size_t(outcomeIndex)].values[language];
    MainWindowControls& k = c();
    if (PictureWindowForm* window = pictureWindowFor(outcome(outcomeIndex).window)) {
        window->moveTwips(0, 0);
        window->setVisible(true);
        window->show();
    } else {
        Image* photograph = k.photographs[std::size_t(photographSlot(outcomeIndex))];
        photograph->setVisible(true);
        // A row with kBox leaves the photograph at its designed height.
        if (values.photographHeight) {
            photograph->setHeight(*values.photographHeight);
        }
    }
    // Unlike the optional values showDrawnStone uses, these four are always present and always
    // applied.
    k.readingPanel->setTop(values.readingPanelTop);
    k.readingPanel->setHeight(values.readingPanelHeight);
    k.advicePanel->setTop(values.advicePanelTop);
    k.advicePanel->setHeight(values.advicePanelHeight);
    k.readingPanel->setCaption(
        runeViewParts(outcomeIndex, language, ViewPanel::Reading).join(QLatin1Char('\n')));
    k.advicePanel->setCaption(
        runeViewParts(outcomeIndex, language, ViewPanel::Advice).join(QLatin1Char('\n')));
}

void MainWindow::onCloseClicked()
{
    // Closing a view unloads the diary editor with it.
    if (!DiaryEditor::instance().confirmUnsavedEdits()) {
        return;
    }
    MainWindow& main = instance();
    main.setVisible(true);
    // Hagalaz is tested first; when it is on the screen, Sowelo's window is not checked or hidden.
    if (pictureWindowShown(PictureWindow::Hagalaz)) {
        HagalazWindow::instance().hide();
    } else if (pictureWindowShown(PictureWindow::Sowelo)) {
        SoweloWindow::instance().hide();
    }
    // The close link recoloured here is this view's own, not the main window's.
    c().closeCommand->setForeColor(kBlue);
    c().closeCommand->setFontUnderline(false);
    ConsultationWindow::instance().cancelHint();
    main.showCommandsAfterView();
    ConsultationWindow::instance().setDrawLinksEnabled(true);
    // The view unloads itself last, after the main window and its commands are back.
    unload();
}

// Brings back the four commands on the main window, including the open command that openStampView
// hid.
void MainWindow::showCommandsAfterView()
{
    MainWindowControls& k = c();
    for (Label* label : {k.exitCommand, k.storiesCommand, k.diaryCommand, k.openCommand}) {
        label->setVisible(true);
    }
}

}  // namespace varendil
