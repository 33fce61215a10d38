#pragma once

#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/form.h"
#include "stories/stories_file.h"
#include "stories/stories_profile.h"

namespace varendil {

struct StoriesControls {
    std::unique_ptr<platform::Timer> storyTimer;
    platform::PictureBox* storyPanel = nullptr;
    platform::Label* panelTitle = nullptr;
    platform::TextBox* storyText = nullptr;
    platform::TextBox* stoneText = nullptr;
    std::array<platform::Image*, 14> stoneFaces{};
    platform::Label* nextStoryLink = nullptr;
    platform::Label* gameLink = nullptr;
    platform::Label* startLink = nullptr;
    platform::Label* shuffleLink = nullptr;
    platform::Label* leaveLink = nullptr;
    platform::Label* introText = nullptr;
    platform::Label* runeList = nullptr;
    platform::Label* cycleHint = nullptr;
    std::array<platform::Image*, 14> stoneBacks{};
    platform::Image* gamePicture = nullptr;
};

// A stories window: one story at a time from the window's stories file, the
// next every 40 seconds while its timer runs, and the initiation-cycle game.
// SpanishStoriesWindow and PortugueseStoriesWindow are this window with their own profile.
class StoriesWindow : public platform::FormOf<StoriesControls> {
public:
    explicit StoriesWindow(const StoriesProfile& profile);

    bool loadStoriesFile(const QString& path);
    void showCurrentStory();

    void onStoryTimer();
    void onNextStoryClicked();
    void onLeaveClicked();
    void onGameClicked();
    void onStartClicked();
    void onShuffleClicked();
    void onStoneBackClicked(int back);

    // From now on the next story comes every 40 seconds.
    void resumeStories();

    // The rows a stories window adds to the consultation window's blink: its
    // start, next-story and shuffle links, blue and then black, each reaching
    // the window through `instance` at every tick.
    static std::vector<std::function<void(bool bluePhase)>> blinkingLabels(
        const std::function<StoriesWindow&()>& instance);

    // The window's own variables, kept across unloads.
    const StoriesFile& storiesFile() const { return storiesFile_; }
    int currentStory() const { return currentStory_; }
    const StoriesProfile& profile() const { return profile_; }

    // The cycle's diary page for the stone text, in the program's language.
    static QString cycleDiaryPage(const QString& editorText, const QString& stoneText);

protected:
    Design design() const override;
    void buildControls(StoriesControls& c, QWidget* window) override;
    void onLoad() override;
    void onUnload() override;
    void onMouseMove(const platform::MouseArgs& args) override;

private:
    void showNextStory();
    void displayStone(int index);
    void wireLinkColours(StoriesControls& c);
    void buildGameControls(StoriesControls& c, QWidget* window);
    int verticalTwips(int value) const;
    void blinkLink(platform::Label* StoriesControls::*link, bool bluePhase);

    const StoriesProfile& profile_;
    StoriesFile storiesFile_;
    int currentStory_ = 0;
};

// The Spanish stories window.
class SpanishStoriesWindow : public StoriesWindow {
public:
    SpanishStoriesWindow();
    static SpanishStoriesWindow& instance();
};

// The Portuguese stories window.
class PortugueseStoriesWindow : public StoriesWindow {
public:
    PortugueseStoriesWindow();
    static PortugueseStoriesWindow& instance();
};

// The rows the stories windows add to the consultation window's blink, once
// per run: SpanishStoriesWindow's start, next-story and shuffle links, then PortugueseStoriesWindow's.
void joinStoriesToBlink();

}  // namespace varendil
