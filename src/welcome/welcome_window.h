#pragma once

#include <memory>

#include "content/runes.h"
#include "platform/form.h"
#include "welcome/elliptic_shape.h"

namespace varendil {

struct FrmAboutControls {
    platform::Image* Image1 = nullptr;
    platform::Label* Label3 = nullptr;
    platform::Label* Label4 = nullptr;
    platform::Label* Label2 = nullptr;
    platform::Label* Label8 = nullptr;
    platform::Label* Label7 = nullptr;
    platform::Label* Label5 = nullptr;
    platform::Label* Label6 = nullptr;
    platform::Label* Label1 = nullptr;
    std::unique_ptr<platform::Timer> Timer1;
    std::unique_ptr<platform::Timer> Timer2;
    std::unique_ptr<platform::Timer> Timer3;
};

// The welcome window: the first the user sees, and the way into the program.
class frmAbout : public platform::FormOf<FrmAboutControls> {
public:
    frmAbout();
    static frmAbout& DefaultInstance();

    void RunShellExecute(const QString& sTopic, const QString& sFile, int nShowCmd);

    void Label1_Click();
    void Label5_Click();
    void Label6_Click();
    void Label7_Click();
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();

    // The window's own scale departs slightly from twips; controls are placed in it.
    static int scaleX(double value);
    static int scaleY(double value);

protected:
    Design design() const override;
    void buildControls(FrmAboutControls& c, QWidget* window) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
    void Form_Paint(QPainter& p) override;

private:
    void Image1_MouseMove();
    void chooseLanguage(Language language);

    EllipticShape shape_{33, 6, platform::kSysScrollBar};
};

}  // namespace varendil
