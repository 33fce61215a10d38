#pragma once

#include <QStringList>
#include <array>
#include <memory>

#include "platform/form.h"
#include "stories/stories_file.h"
#include "stories/stories_profile.h"

namespace varendil {

struct StoriesControls {
    std::unique_ptr<platform::Timer> Timer1;
    platform::PictureBox* Picture1 = nullptr;
    platform::Label* Label1 = nullptr;
    platform::TextBox* Text2 = nullptr;
    platform::TextBox* Text1 = nullptr;
    std::array<platform::Image*, 14> Image2{};
    platform::Label* Label3 = nullptr;
    platform::Label* Label2 = nullptr;
    platform::Label* Label4 = nullptr;
    platform::Label* Label6 = nullptr;
    platform::Label* Label8 = nullptr;
    platform::Label* Label5 = nullptr;
    platform::Label* Label7 = nullptr;
    platform::Label* Label10 = nullptr;
    std::array<platform::Image*, 14> Image1{};
    platform::Image* Image3 = nullptr;
};

// A stories window: one story at a time from the window's stories file, the
// next every 40 seconds while its timer runs, and the initiation-cycle game.
// frmTip and frmTop are this window with their own profile.
class StoriesWindow : public platform::FormOf<StoriesControls> {
public:
    explicit StoriesWindow(const StoriesProfile& profile);

    bool LoadTips(const QString& path);
    void DisplayCurrentTip();

    void Timer1_Timer();
    void Label3_Click();
    void Label8_Click();
    void Label2_Click();
    void Label4_Click();
    void Label6_Click();
    void Image1_Click(int index);

    // The window's own variables, kept across unloads.
    const StoriesFile& TipCollection() const { return tipCollection_; }
    int CurrentTipIndex() const { return currentTipIndex_; }
    const StoriesProfile& profile() const { return profile_; }

    // The cycle's diary page for the stone text, in the program's language.
    static QString cycleDiaryPage(const QString& editorText, const QString& stoneText);

protected:
    Design design() const override;
    void buildControls(StoriesControls& c, QWidget* window) override;
    void Form_Load() override;
    void Form_Unload() override;
    void Form_MouseMove(const platform::MouseArgs& args) override;

private:
    void ShowNextTip();
    void DisplayStone(int index);
    void wireLinkColours(StoriesControls& c);
    void buildGameControls(StoriesControls& c, QWidget* window);
    int verticalTwips(int value) const;

    const StoriesProfile& profile_;
    StoriesFile tipCollection_;
    int currentTipIndex_ = 0;
};

// The Spanish stories window.
class frmTip : public StoriesWindow {
public:
    frmTip();
    static frmTip& DefaultInstance();
};

// The Portuguese stories window.
class frmTop : public StoriesWindow {
public:
    frmTop();
    static frmTop& DefaultInstance();
};

// The rows the stories windows add to the consultation window's blink, once
// per run: frmTip's start, next-story and shuffle links, then frmTop's.
void joinStoriesToBlink();

}  // namespace varendil
