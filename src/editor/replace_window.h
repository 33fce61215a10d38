#pragma once

#include <QString>
#include <cstdint>

#include "platform/form.h"

namespace varendil {

struct ReplaceControls {
    platform::TextBox* findText = nullptr;
    platform::Label* replaceWithLabel = nullptr;
    platform::TextBox* replaceText = nullptr;
    platform::Label* replaceCommand = nullptr;
    platform::Label* cancelCommand = nullptr;
    // Ticked and never shown: every search compares in capitals.
    platform::CheckBox* ignoreCaseBox = nullptr;
};

// The diary editor's small replace window: one replacement per click.
class ReplaceWindow : public platform::FormOf<ReplaceControls> {
public:
    ReplaceWindow();
    static ReplaceWindow& DefaultInstance();

    void searchSpanish(QString& target, std::int16_t& IgnoreCase);
    void searchPortuguese(QString& target, std::int16_t& IgnoreCase);

    void onReplaceClicked();
    void onCancelClicked();

protected:
    void closedByDesktop() override;
    Design design() const override;
    void buildControls(ReplaceControls& c, QWidget* window) override;
    void Form_Load() override;
    void Form_Activate() override;

private:
    bool findNext();
};

}  // namespace varendil
