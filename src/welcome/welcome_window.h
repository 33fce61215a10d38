/*
 * Declares the welcome window as a form over WelcomeControls, whose labels, picture and three
 * timers the click, timer and mouse handlers declared here respond to. buildControls is handed the
 * struct and the window to fill in. The struct owns its timers through unique_ptr, while its label
 * and picture pointers are not owned by it. Other code, such as the caption tests, reaches the
 * window through the static instance().
 */
#pragma once

#include <memory>

#include "content/runes.h"
#include "platform/form.h"
#include "welcome/elliptic_shape.h"

namespace varendil {

struct WelcomeControls {
    // Every control pointer starts null, so code that touches a control must run after
    // buildControls has set it.
    platform::Image* picture = nullptr;
    platform::Label* title = nullptr;
    platform::Label* subtitle = nullptr;
    platform::Label* authorLines = nullptr;
    platform::Label* artCredit = nullptr;
    platform::Label* webAddress = nullptr;
    platform::Label* spanishLink = nullptr;
    platform::Label* portugueseLink = nullptr;
    platform::Label* enterLink = nullptr;
    std::unique_ptr<platform::Timer> autoEnterTimer;
    std::unique_ptr<platform::Timer> blinkBlueTimer;
    std::unique_ptr<platform::Timer> blinkBlackTimer;
};

// The welcome window: the first the user sees, and the way into the program.
class WelcomeWindow : public platform::FormOf<WelcomeControls> {
public:
    WelcomeWindow();
    static WelcomeWindow& instance();

    void onEnterClicked();
    void onSpanishClicked();
    void onPortugueseClicked();
    void onWebAddressClicked();
    void onAutoEnterTimer();
    void onBlinkBlueTimer();
    void onBlinkBlackTimer();

    // The window's own scale departs slightly from twips; controls are placed in it.
    static int scaleX(double value);
    static int scaleY(double value);

protected:
    Design design() const override;
    void buildControls(WelcomeControls& c, QWidget* window) override;
    void onLoad() override;
    void onActivate() override;
    void onUnload() override;
    void onPaint(QPainter& p) override;

private:
    void onPictureMouseMove();
    void chooseLanguage(Language language);

    EllipticShape shape_{33, 6, platform::kSysScrollBar};
};

}  // namespace varendil
