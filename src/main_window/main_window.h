#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "content/runes.h"
#include "platform/common_dialog.h"
#include "platform/form.h"

namespace varendil {

using platform::CommonDialog;
using platform::Image;
using platform::Label;
using platform::MouseArgs;
using platform::PictureBox;

struct LanguageCaptionSet;
struct ReadingLayoutRow;

struct MainWindowControls {
    CommonDialog fileDialog;
    PictureBox* chart = nullptr;
    // The chart's hot spots, indexed by rune.
    std::array<Label*, 24> hotSpot{};
    PictureBox* banner = nullptr;
    Label* exitCommand = nullptr;
    std::array<Image*, 42> photographs{};
    Label* storiesCommand = nullptr;
    Label* diaryCommand = nullptr;
    Label* hintPanel = nullptr;
    Label* moreCommand = nullptr;
    Label* lessCommand = nullptr;
    Label* closeCommand = nullptr;
    Label* saveCommand = nullptr;
    Label* openCommand = nullptr;
    Label* advicePanel = nullptr;
    Label* readingPanel = nullptr;
    Label* drawHint = nullptr;
    Label* dateLine = nullptr;
};

// The main window: rune chart, reading panels and the command row. Rune views
// are further instances of this class.
class MainWindow : public platform::FormOf<MainWindowControls> {
public:
    MainWindow();
    static MainWindow& instance();

    void clearPanelsForChart();

    // The start-up and the welcome window's unload: the hint line placed and
    // shown, the reading panel at the window's left edge; then the banner and
    // the hint in the current language.
    void placeHintAndReadingPanel();
    void showBanner();
    void writeHint();
    // The hint timer: the hint line and the line about the draw take the banner's place.
    void showHint();

    // The consultation: the chart before the first draw (the consult link) and
    // before every later one (the shuffle link); the draw's reading area, the
    // window made ready for the reading, and the drawn stone's picture and texts.
    void showChartBeforeFirstDraw();
    void showChartBeforeNextDraw();
    void showReadingArea();
    void prepareForReading();
    void showDrawnStone(int outcomeIndex, const ReadingLayoutRow& layout);
    // A language switch drops the reading on display instead of translating it.
    void clearReading();
    // Rows 6 to 11 of a language's caption set, the chart shown among them.
    void writeLanguageCaptions(const LanguageCaptionSet& set, Language language);
    // "Entrar" on the welcome window writes the chart's tooltips once more, and
    // in Portuguese the exit label's caption before them.
    void writeEntryTexts(Language language);

    // Single commands other windows give back or take away, where the steps
    // around them must keep their order: the exit, the diary, the stories, the
    // "less" link.
    void offerExit();
    void offerDiary();
    void offerStories();
    void hideLessLink();
    // Back from the editor: the diary, stories and exit commands, then the window itself.
    void returnFromEditor();

    // The rows the main window adds to the consultation window's blink: "more"
    // and "less", blue and then red.
    static std::vector<std::function<void(bool bluePhase)>> blinkingLabels();

    // The chart. Its tooltips are public because the language operations write them, not the load.
    void showRuneMeaning(Rune rune);
    void showRuneNames(Rune rune);
    void setRuneTooltips(Language language);

    // Handlers other windows and commands reach.
    void onMoreClicked();
    void onLessClicked();
    void onStoriesClicked();

    // The diary: a dated page in the editor.
    void edit();
    void onDiaryClicked();

    // Rune stamp file and rune view.
    void onOpenClicked();
    void onSaveClicked();
    void onCloseClicked();
    void saveStamp();
    void chooseStampFile();
    void openStampView();
    // On a rune view: the view set up from the stamp file, then the outcome the file names.
    void setUpAsStampView(const QString& path);
    void showStampedOutcome(int outcomeIndex);
    // Back from a rune view, on the main window: exit, stories, diary and open, in this order.
    void showCommandsAfterView();
    QString fileName() const { return fileName_; }
    void setFileName(const QString& path) { fileName_ = path; }
    QString stampFilter() const;
    // The rune views that are open now, oldest first.
    static std::vector<MainWindow*> openViews();

    // The exit.
    void onExitClicked();

protected:
    Design design() const override;
    void buildControls(MainWindowControls& c, QWidget* window) override;
    void onLoad() override;
    void onActivate() override;
    void onUnload() override;
    void onMouseMove(const MouseArgs& args) override;
    void closedByDesktop() override;

private:
    void resetCommandLinks();
    void wireCommandLinks(MainWindowControls& c);
    void wireHotSpots(MainWindowControls& c);
    void onAdvicePanelMouseMove();
    void onReadingPanelMouseMove();
    void blinkLabel(Label* MainWindowControls::*label, bool bluePhase);

    QString fileName_;
    // Kept by the main window, so that the exit can close every view.
    std::vector<std::unique_ptr<MainWindow>> views_;
};

}  // namespace varendil
