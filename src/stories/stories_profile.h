#pragma once

#include <QIcon>
#include <QPoint>
#include <QSize>
#include <QString>
#include <array>

#include "content/runes.h"
#include "platform/controls.h"
#include "platform/geometry.h"

namespace varendil {

using platform::TwipsRect;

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

    QString caption;
    platform::OleColor backColor;
    QIcon (*icon)();
    bool storyTimerEnabledAtDesign;

    TwipsRect storyPanel;
    platform::OleColor panelBackColor;
    TwipsRect panelTitle, storyText, stoneText;
    QString storyTextDesign;
    TwipsRect nextStoryLink, gameLink, startLink, shuffleLink, leaveLink, introText, runeList, cycleHint,
        gamePicture;
    platform::Label::Alignment storyLinkAlignment;
    platform::OleColor gameLinkColor;
    double leaveLinkFontSize;
    // The next-story link's colour while a button is held on it.
    platform::OleColor nextStoryPressColor;
    // Vertical positions the code gives to controls on the window count in this
    // many twips; the design had been drawn at another scale.
    double verticalUnit;

    QString storiesFileName;
    QString (*missingFileMessage)(const QString& fileName);

    StoriesCaption nextStoryText, gameText, startText, shuffleText;
    QString leaveText;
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

const StoriesProfile& spanishStoriesProfile();
const StoriesProfile& portugueseStoriesProfile();

}  // namespace varendil
