/*
 * Declares the find window's controls and its SearchWindow-based form. The control pointers stay
 * null until buildControls creates them, and instance returns the one default form.
 */
#pragma once

#include "editor/small_windows.h"

namespace varendil {

struct FindControls {
    platform::TextBox* findText = nullptr;
    platform::Label* findCommand = nullptr;
    platform::Label* cancelCommand = nullptr;
    platform::CheckBox* ignoreCaseBox = nullptr;
};

// The diary editor's small find window.
class FindWindow : public SearchWindow<FindControls> {
public:
    FindWindow();
    static FindWindow& instance();

    void onFindClicked();
    void onCancelClicked() override;

protected:
    Design design() const override;
    void buildControls(FindControls& c, QWidget* window) override;
    void onActivate() override;
};

}  // namespace varendil
