#pragma once

#include <array>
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
    static MainWindow& DefaultInstance();

    void clearPanelsForChart();

    // The chart. Its tooltips are public because the language operations write them, not the load.
    void ShowRuneMeaning(Rune rune);
    void ShowRuneNames(Rune rune);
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
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
    void Form_MouseMove(const MouseArgs& args) override;
    void closedByDesktop() override;

private:
    void resetCommandLinks();
    void wireCommandLinks(MainWindowControls& c);
    void wireHotSpots(MainWindowControls& c);
    void onAdvicePanelMouseMove();
    void onReadingPanelMouseMove();

    QString fileName_;
    // Kept by the main window, so that the exit can close every view.
    std::vector<std::unique_ptr<MainWindow>> views_;
};

}  // namespace varendil
