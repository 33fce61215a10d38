#pragma once

#include <QString>
#include <cstdint>

#include "platform/form.h"

namespace varendil {

struct FindControls {
    platform::TextBox* findText = nullptr;
    platform::Label* findCommand = nullptr;
    platform::Label* cancelCommand = nullptr;
    // Ticked and never shown: every search compares in capitals.
    platform::CheckBox* ignoreCaseBox = nullptr;
};

// The diary editor's small find window.
class FindWindow : public platform::FormOf<FindControls> {
public:
    FindWindow();
    static FindWindow& DefaultInstance();

    // The search, with the miss message in Spanish or in Portuguese.
    void searchSpanish(QString& target, std::int16_t& IgnoreCase);
    void searchPortuguese(QString& target, std::int16_t& IgnoreCase);

    void onFindClicked();
    void onCancelClicked();

protected:
    void closedByDesktop() override;
    Design design() const override;
    void buildControls(FindControls& c, QWidget* window) override;
    void Form_Activate() override;
};

}  // namespace varendil
