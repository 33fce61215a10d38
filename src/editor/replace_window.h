#pragma once

#include <QString>
#include <cstdint>

#include "platform/form.h"

namespace varendil {

struct FrmReplaceControls {
    platform::TextBox* txtFind = nullptr;
    platform::Label* Label2 = nullptr;
    platform::TextBox* txtReplace = nullptr;
    platform::Label* cmdReplace = nullptr;
    platform::Label* cmdCancel = nullptr;
    // Ticked and never shown: every search compares in capitals.
    platform::CheckBox* chkIgnoreCase = nullptr;
};

// The diary editor's small replace window: one replacement per click.
class frmReplace : public platform::FormOf<FrmReplaceControls> {
public:
    frmReplace();
    static frmReplace& DefaultInstance();

    void lookFore(QString& Buscar, std::int16_t& IgnoreCase);
    void lookFor(QString& Buscar, std::int16_t& IgnoreCase);

    void cmdReplace_Click();
    void cmdCancel_Click();

protected:
    void closedByDesktop() override;
    Design design() const override;
    void buildControls(FrmReplaceControls& c, QWidget* window) override;
    void Form_Load() override;
    void Form_Activate() override;

private:
    bool Encontrado();
};

}  // namespace varendil
