#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "content/runes.h"
#include "platform/form.h"

namespace varendil {

struct Form5Controls {
    platform::Image* Image2 = nullptr;
    platform::Label* Label5 = nullptr;
    platform::Label* Label4 = nullptr;
    platform::Label* Label3 = nullptr;
    platform::Label* Label2 = nullptr;
    platform::Label* Label1 = nullptr;
    std::array<platform::Image*, 42> Image1{};
    std::unique_ptr<platform::Timer> Timer1;
    std::unique_ptr<platform::Timer> Timer2;
    std::unique_ptr<platform::Timer> Timer3;
};

// The consultation window: the cover, the 42 face-down stones and the links
// that lay them out.
class Form5 : public platform::FormOf<Form5Controls> {
public:
    Form5();
    static Form5& DefaultInstance();

    void Label1_Click();
    void Label2_Click();
    void Label4_Click();
    void Label5_Click();
    void Image1_Click(int index);
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();

    // A label the blink recolours: blue, then its own normal colour. Windows
    // that join the blink add their rows; each tick reaches them through the
    // getter, so a window that is not loaded is loaded by the tick.
    struct BlinkingLabel {
        std::function<platform::Label*()> label;
        platform::OleColor normal;
    };
    static std::vector<BlinkingLabel>& BlinkingLabels();

    // The reading of one outcome, written into the main window.
    void Mostrar(int outcomeIndex);

protected:
    Design design() const override;
    void buildControls(Form5Controls& c, QWidget* window) override;
    void Form_Load() override;
    void Form_MouseMove(const platform::MouseArgs& args) override;
    void closedByDesktop() override;

private:
    enum class Area { StartUp, Consult };
    void layOut(Area area);
    void Label1_MouseMove();
    void switchLanguage(Language language);
    void blink(bool bluePhase);
    void unloadPictureAndStoriesWindows();
};

}  // namespace varendil
