/*
 * Declares the replace window, a SearchWindow over ReplaceControls that builds its own controls
 * and handles Cancel; findNext is its private search step.
 */
#pragma once

#include "editor/small_windows.h"

namespace varendil {

// The replace window's controls; every pointer starts null.
struct ReplaceControls {
    platform::TextBox* findText = nullptr;
    platform::Label* replaceWithLabel = nullptr;
    platform::TextBox* replaceText = nullptr;
    platform::Label* replaceCommand = nullptr;
    platform::Label* cancelCommand = nullptr;
    platform::CheckBox* ignoreCaseBox = nullptr;
};

// The diary editor's small replace window: one replacement per click.
class ReplaceWindow : public SearchWindow<ReplaceControls> {
public:
    ReplaceWindow();
    static ReplaceWindow& instance();

    void onReplaceClicked();
    void onCancelClicked() override;

protected:
    Design design() const override;
    void buildControls(ReplaceControls& c, QWidget* window) override;
    void onLoad() override;
    void onActivate() override;

private:
    bool findNext();
};

}  // namespace varendil
