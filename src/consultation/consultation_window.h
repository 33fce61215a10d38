#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "content/runes.h"
#include "platform/form.h"

namespace varendil {

struct ConsultationControls {
    platform::Image* cover = nullptr;
    platform::Label* portugueseLink = nullptr;
    platform::Label* spanishLink = nullptr;
    platform::Label* instruction = nullptr;
    platform::Label* shuffleLink = nullptr;
    platform::Label* consultLink = nullptr;
    std::array<platform::Image*, 42> stones{};
    std::unique_ptr<platform::Timer> hintTimer;
    std::unique_ptr<platform::Timer> blinkBlueTimer;
    std::unique_ptr<platform::Timer> blinkBackTimer;
};

// The consultation window: the cover, the 42 face-down stones and the links
// that lay them out.
class ConsultationWindow : public platform::FormOf<ConsultationControls> {
public:
    ConsultationWindow();
    static ConsultationWindow& DefaultInstance();

    void onConsultClicked();
    void onShuffleClicked();
    void onSpanishClicked();
    void onPortugueseClicked();
    void onStoneClicked(int slot);
    void onHintTimer();
    void onBlinkBlueTimer();
    void onBlinkBackTimer();

    // A label the blink recolours: blue, then its own normal colour. Windows
    // that join the blink add their rows; each tick reaches them through the
    // getter, so a window that is not loaded is loaded by the tick.
    struct BlinkingLabel {
        std::function<platform::Label*()> label;
        platform::OleColor normal;
    };
    static std::vector<BlinkingLabel>& BlinkingLabels();

    // The reading of one outcome, written into the main window.
    void showReading(int outcomeIndex);

protected:
    Design design() const override;
    void buildControls(ConsultationControls& c, QWidget* window) override;
    void Form_Load() override;
    void Form_MouseMove(const platform::MouseArgs& args) override;
    void closedByDesktop() override;

private:
    enum class Area { StartUp, Consult };
    void layOut(Area area);
    void onConsultLinkMouseMove();
    void switchLanguage(Language language);
    void blink(bool bluePhase);
    void unloadPictureAndStoriesWindows();
};

}  // namespace varendil
