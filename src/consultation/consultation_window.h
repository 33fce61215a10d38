#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "content/runes.h"
#include "platform/form.h"

namespace varendil {

struct LanguageCaptionSet;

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
    static ConsultationWindow& instance();

    void onConsultClicked();
    void onShuffleClicked();
    void onSpanishClicked();
    void onPortugueseClicked();
    void onStoneClicked(int slot);
    void onHintTimer();
    void onBlinkBlueTimer();
    void onBlinkBackTimer();

    // A label the blink recolours, by the window that owns it: blue, or its own
    // normal colour. Windows that join the blink add their rows; each tick
    // reaches a window through its instance, so a window that is not loaded is
    // loaded by the tick.
    using BlinkingLabel = std::function<void(bool bluePhase)>;
    static std::vector<BlinkingLabel>& blinkingLabels();

    // The reading of one outcome, written into the main window.
    void showReading(int outcomeIndex);

    // The end of a draw, in two parts because the main window's own steps come
    // between them: the stones gathered under the cover, then the shuffle link
    // offered with the blinking on again and the hint cancelled.
    void gatherStones();
    void offerNextDraw();

    // The hint comes at most once a run: after this it never comes.
    void cancelHint();

    // While a rune view is open the consult, shuffle and instruction lines take no clicks.
    void setDrawLinksEnabled(bool enabled);

    // Rows 1 to 5 of a language's caption set: the language, consult, shuffle and instruction lines.
    void writeLanguageCaptions(const LanguageCaptionSet& set, Language language);

protected:
    Design design() const override;
    void buildControls(ConsultationControls& c, QWidget* window) override;
    void onLoad() override;
    void onMouseMove(const platform::MouseArgs& args) override;
    void closedByDesktop() override;

private:
    enum class Area { StartUp, Consult };
    void layOut(Area area);
    void onConsultLinkMouseMove();
    void switchLanguage(Language language);
    void blink(bool bluePhase);
    void unloadPictureAndStoriesWindows();
    void showStonesLaidOut();
    void blinkLink(platform::Label* ConsultationControls::*link, bool bluePhase);
};

}  // namespace varendil
