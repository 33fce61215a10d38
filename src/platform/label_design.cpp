/*
 * Builds a Label under the given parent from a LabelDesign. It applies every field of the design
 * to the label in turn, so fields the design leaves at their defaults set the label to those same
 * defaults.
 */
#include "platform/label_design.h"

namespace varendil::platform {

Label* makeLabel(QWidget* parent, const LabelDesign& design)
{
    auto* label = new Label(parent);
    label->setObjectName(design.name);
    const TwipsRect& r = design.place;
    label->moveTwips(r.left, r.top, r.width, r.height);
    label->setFont(design.font);
    label->setForeColor(design.foreColor);
    label->setTransparent(design.transparent);
    label->setBackColor(design.backColor);
    label->setAlignment(design.alignment);
    label->setCaption(design.caption);
    label->setToolTip(design.toolTip);
    label->setAutoSize(design.autoSize);
    label->setVisible(design.visible);
    return label;
}

}  // namespace varendil::platform
