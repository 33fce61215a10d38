#pragma once

#include "content/outcomes.h"
#include "platform/form.h"

namespace varendil {

struct PictureWindowControls {
    platform::Image* photograph = nullptr;
};

// A window that shows one photograph in place of the main window's own: the
// Hagalaz and Sowelo pictures are larger than the reading area allows.
class PictureWindowForm : public platform::FormOf<PictureWindowControls> {
public:
    struct Layout {
        int clientWidth, clientHeight, imageWidth, imageHeight, slot;
    };
    PictureWindowForm(QString name, Layout layout);

protected:
    Design design() const override;
    void buildControls(PictureWindowControls& c, QWidget* window) override;
    void closedByDesktop() override;

private:
    Layout layout_;
};

class HagalazWindow : public PictureWindowForm {
public:
    HagalazWindow();
    static HagalazWindow& instance();
};

class SoweloWindow : public PictureWindowForm {
public:
    SoweloWindow();
    static SoweloWindow& instance();
};

// The picture window an outcome shows in; nullptr for a photograph.
PictureWindowForm* pictureWindowFor(PictureWindow which);

}  // namespace varendil
