#pragma once

#include "platform/form.h"

namespace varendil {

struct FrmEdito1Controls {};

// The diary editor. Every load makes the program's folder the current
// directory, which is where bare-named files (the rune stamps) then land.
class frmEdito1 : public platform::FormOf<FrmEdito1Controls> {
public:
    frmEdito1();
    static frmEdito1& DefaultInstance();

protected:
    Design design() const override;
    void buildControls(FrmEdito1Controls& c, QWidget* window) override;
    void Form_Load() override;
};

}  // namespace varendil
