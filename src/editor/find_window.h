#pragma once

#include <QString>
#include <cstdint>

#include "platform/form.h"

namespace varendil {

struct FrmFindControls {
    platform::TextBox* txtFind = nullptr;
    platform::Label* cmdFind = nullptr;
    platform::Label* cmdCancel = nullptr;
    // Ticked and never shown: every search compares in capitals.
    platform::CheckBox* chkIgnoreCase = nullptr;
};

// The diary editor's small find window.
class frmFind : public platform::FormOf<FrmFindControls> {
public:
    frmFind();
    static frmFind& DefaultInstance();

    // The search, Spanish (lookFore) and Portuguese (lookFor) misses.
    void lookFore(QString& Buscar, std::int16_t& IgnoreCase);
    void lookFor(QString& Buscar, std::int16_t& IgnoreCase);

    void cmdFind_Click();
    void cmdCancel_Click();

protected:
    void closedByDesktop() override;
    Design design() const override;
    void buildControls(FrmFindControls& c, QWidget* window) override;
    void Form_Activate() override;
};

}  // namespace varendil
