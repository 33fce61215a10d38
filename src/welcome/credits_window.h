#pragma once

#include <memory>

#include "platform/form.h"
#include "welcome/elliptic_shape.h"

namespace varendil {

struct Form8Controls {
    platform::Image* Image2 = nullptr;
    platform::Image* Image1 = nullptr;
    platform::Shape* Shape1 = nullptr;
    platform::Line* Line1 = nullptr;
    platform::Label* Label3 = nullptr;
    platform::Label* Label2 = nullptr;
    platform::Label* Label4 = nullptr;
    platform::Label* Label1 = nullptr;
    platform::Label* Label5 = nullptr;
    std::unique_ptr<platform::Timer> Timer1;
};

// The credits window: the last the user sees. It ends the program on "Salir",
// or unloads itself after 50 seconds.
class Form8 : public platform::FormOf<Form8Controls> {
public:
    Form8();
    static Form8& DefaultInstance();

    void Label1_Click();
    void Timer1_Timer();

protected:
    Design design() const override;
    void buildControls(Form8Controls& c, QWidget* window) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
    void Form_Paint(QPainter& p) override;
    void closedByDesktop() override;

private:
    void writeTexts();
    void Label1_MouseMove();
    void Image2_MouseMove();
    void Image2_Click();

    // The pictures cover the whole window, so the fill never shows; white it is.
    EllipticShape shape_{1, 4, 0xFFFFFF};
};

}  // namespace varendil
