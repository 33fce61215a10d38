#pragma once

#include <QIcon>
#include <QPoint>
#include <QSize>
#include <QString>
#include <array>
#include <cstdint>

#include "content/runes.h"
#include "platform/controls.h"
#include "platform/geometry.h"

namespace varendil {

// A control's place in twips: Left, Top, Width, Height.
struct TwipsRect {
    int left, top, width, height;
};

struct StoriesCaption {
    QString caption;
    QString tooltip;
};

// Everything in which the two stories windows differ. The windows share one
// implementation; each reads its own row.
struct StoriesProfile {
    QString formName;
    // The window's own language, whatever the program's language is.
    Language language;
    // The value of Espanol under which the window's game shows its introduction.
    std::int16_t ownEspanol;

    QString caption;
    platform::OleColor backColor;
    QIcon (*icon)();
    bool storyTimerEnabledAtDesign;

    TwipsRect picture1;
    platform::OleColor panelBackColor;
    TwipsRect label1, text2, text1;
    QString text2Design;
    TwipsRect label3, label2, label4, label6, label8, label5, label7, label10, image3;
    platform::Label::Alignment storyLinkAlignment;
    platform::OleColor gameLinkColor;
    double label8FontSize;
    // Label3's colour while a button is held on it.
    platform::OleColor label3PressColor;
    // Vertical positions the code gives to controls on the window count in this
    // many twips; the design had been drawn at another scale.
    double verticalUnit;

    QString storiesFileName;
    QString (*missingFileMessage)(const QString& fileName);

    StoriesCaption label3Text, label2Text, label4Text, label6Text;
    QString label8Text;
    QString gameCaption;
    QString shuffledCaption;
    QString introHeading;
    QString listLead;
    const std::array<QString, 14>* cycleRuneList;

    // Design places of the backs by back index, and their stacking, frontmost first.
    std::array<QPoint, 14> backPositions;
    std::array<int, 14> backsFrontToBack;
    // Face sizes in twips by back index.
    std::array<QSize, 14> faceSizes;
};

const StoriesProfile& tipProfile();
const StoriesProfile& topProfile();

}  // namespace varendil
