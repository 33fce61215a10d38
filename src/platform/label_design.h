#pragma once

#include <QString>

#include "platform/controls.h"

namespace varendil::platform {

// A label as a window's design gives it; what a design leaves out keeps the
// label's own default. The name is the control's own in its window, as the
// window's code calls it.
struct LabelDesign {
    QString name{};
    TwipsRect place{};
    FontSpec font{};
    OleColor foreColor = kDefaultLabelForeColor;
    QString caption{};
    QString toolTip{};
    bool transparent = true;
    OleColor backColor = kSysButtonHighlight;
    Label::Alignment alignment = Label::LeftJustify;
    bool autoSize = false;
    bool visible = true;
};

Label* makeLabel(QWidget* parent, const LabelDesign& design);

}  // namespace varendil::platform
