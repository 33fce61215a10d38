#pragma once

#include <memory>

#include "platform/form.h"
#include "welcome/elliptic_shape.h"

namespace varendil {

struct CreditsControls {
    platform::Image* leftPicture = nullptr;
    platform::Image* rightPicture = nullptr;
    platform::Shape* frame = nullptr;
    platform::Line* divider = nullptr;
    platform::Label* heading = nullptr;
    platform::Label* bibliography = nullptr;
    platform::Label* dedication = nullptr;
    platform::Label* exitLink = nullptr;
    platform::Label* poem = nullptr;
    std::unique_ptr<platform::Timer> closeTimer;
};

// The credits window: the last the user sees. It ends the program on "Salir",
// or unloads itself after 50 seconds.
class CreditsWindow : public platform::FormOf<CreditsControls> {
public:
    CreditsWindow();
    static CreditsWindow& instance();

    void onExitClicked();
    void onCloseTimer();

protected:
    Design design() const override;
    void buildControls(CreditsControls& c, QWidget* window) override;
    void onLoad() override;
    void onActivate() override;
    void onUnload() override;
    void onPaint(QPainter& p) override;
    void closedByDesktop() override;

private:
    void writeTexts();
    void onExitLinkMouseMove();
    void onLeftPictureMouseMove();
    void onLeftPictureClicked();

    // The pictures cover the whole window, so the fill never shows; white it is.
    EllipticShape shape_{1, 4, 0xFFFFFF};
};

// The credits window's own close, when its time is up.
void closeCredits();

}  // namespace varendil
