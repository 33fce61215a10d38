/*
 * Holds the two fixed StoriesProfile rows that the Spanish and Portuguese stories windows are
 * built from: layout rectangles in twips, colours, font size, file names, messages and text
 * references. Each row is a function-local static, made on the first call and returned by
 * reference after that, so every caller gets the same object for the rest of the program.
 */
#include "stories/stories_profile.h"

#include "content/pictures.h"
#include "content/stories_texts.h"

namespace varendil {

using namespace platform;
namespace t = stories_texts;

namespace {

// The faces are the same in both windows but for the eighth rune's, which
// PortugueseStoriesWindow shows smaller.
constexpr std::array<QSize, 14> faceSizes(QSize inguz)
{
    // Indexed by back index. Index 10 takes the argument, so the Spanish row passes 1935 by 2640
    // and the Portuguese row 1815 by 2400, while the other thirteen sizes are shared.
    return {QSize(1605, 2280),
            QSize(1500, 2430),
            QSize(1890, 2550),
            QSize(1170, 1665),
            QSize(1185, 2640),
            QSize(1365, 2340),
            QSize(1620, 2430),
            QSize(1290, 2940),
            QSize(1815, 2490),
            QSize(1605, 2445),
            inguz,
            QSize(1590, 2310),
            QSize(1620, 2385),
            QSize(1740, 2430)};
}

}  // namespace

const StoriesProfile& spanishStoriesProfile()
{
    // The designated initializers must name members in their declared order, or the code does not
    // compile. Here the story timer starts disabled, so stories do not rotate until a mouse move
    // enables it. verticalUnit 1.0 keeps vertical values as they are. Backs are built from the
    // last entry of backsFrontToBack, so back 13 is frontmost and back 10 lies at the bottom.
    static const StoriesProfile profile{
        .formName = QStringLiteral("spanishStoriesWindow"),
        .language = Language::Spanish,
        .caption = t::kStoriesCaption.es,
        .backColor = kSysButtonHighlight,
        .icon = &content::lionIcon,
        .storyTimerEnabledAtDesign = false,
        .storyPanel = {960, 360, 8000, 8295},
        .panelBackColor = kSysButtonHighlight,
        .panelTitle = {1920, 720, 4455, 495},
        .storyText = {240, 2280, 7695, 4900},
        .stoneText = {840, 5000, 6000, 3735},
        .storyTextDesign = QString(),
        .nextStoryLink = {800, 9795, 1215, 255},
        .gameLink = {2500, 9795, 1335, 255},
        .startLink = {2500, 9795, 1575, 255},
        .shuffleLink = {2500, 9795, 3495, 450},
        .leaveLink = {6240, 9795, 615, 375},
        .introText = {1500, 480, 5895, 7200},
        .runeList = {1500, 7200, 5895, 1860},
        .cycleHint = {800, 6400, 5775, 2100},
        .gamePicture = {720, -120, 6975, 7095},
        .storyLinkAlignment = Label::Center,
        .gameLinkColor = kSysWindowText,
        .leaveLinkFontSize = 9,
        .nextStoryPressColor = kBlue,
        .verticalUnit = 1.0,
        .storiesFileName = QStringLiteral("TIPOFDAY.TXT"),
        .missingFileMessage = &t::spanishMissingFileMessage,
        .nextStoryText = {.caption = t::kNextStoryLink.es, .tooltip = t::kNextStoryTip.es},
        .gameText = {.caption = t::kGameLink.es, .tooltip = t::kGameTip.es},
        .startText = {.caption = t::kStartLink.es, .tooltip = t::kStartTip.es},
        .shuffleText = {.caption = t::kShuffleLink.es, .tooltip = t::kShuffleTip.es},
        .leaveText = t::kLeaveLink.es,
        .gameCaption = t::kGameCaption.es,
        .shuffledCaption = t::kShuffledCaption.es,
        .introHeading = t::kIntroHeading.es,
        .listLead = t::kListLead.es,
        .cycleRuneList = &t::kCycleRuneList.es,
        .backPositions = {QPoint(5860, 2400), QPoint(2760, 4680), QPoint(3840, 4920), QPoint(4800, 4680),
                          QPoint(5880, 3240), QPoint(5400, 1560), QPoint(3840, 920), QPoint(2280, 1540),
                          QPoint(1760, 2400), QPoint(1680, 3240), QPoint(2040, 4080), QPoint(4680, 1080),
                          QPoint(3000, 1080), QPoint(5520, 4080)},
        .backsFrontToBack = {13, 0, 12, 7, 6, 5, 4, 3, 2, 1, 8, 9, 11, 10},
        .faceSizes = faceSizes(QSize(1935, 2640)),
    };
    // Every call returns this same object.
    return profile;
}

const StoriesProfile& portugueseStoriesProfile()
{
    // Unlike the Spanish row, this one has no icon, its own panel colour, a timer that runs from
    // the start, and a verticalUnit below one, so a vertical 800 becomes 750. Its backs stack in
    // plain descending order: back 13 frontmost, back 0 at the bottom.
    static const StoriesProfile profile{
        .formName = QStringLiteral("portugueseStoriesWindow"),
        .language = Language::Portuguese,
        .caption = t::kStoriesCaption.pt,
        .backColor = kSysWindowBackground,
        .icon = nullptr,
        .storyTimerEnabledAtDesign = true,
        .storyPanel = {1080, 600, 8500, 8055},
        .panelBackColor = 0xFFFFFF,
        .panelTitle = {1920, 400, 4095, 735},
        .storyText = {120, 2280, 7335, 4450},
        .stoneText = {200, 5400, 5900, 3735},
        .storyTextDesign = t::kPortugueseStoryTextDesign,
        .nextStoryLink = {720, 10080, 1455, 255},
        .gameLink = {2500, 10080, 1335, 255},
        .startLink = {2500, 10080, 1215, 255},
        .shuffleLink = {2500, 10080, 1590, 255},
        .leaveLink = {7440, 10080, 1815, 255},
        .introText = {1500, 720, 5895, 6750},
        .runeList = {1500, 7308, 7215, 1740},
        .cycleHint = {800, 5996, 5700, 2811},
        .gamePicture = {0, 0, 6975, 7095},
        .storyLinkAlignment = Label::LeftJustify,
        .gameLinkColor = kBlack,
        .leaveLinkFontSize = 9.75,
        .nextStoryPressColor = kRed,
        .verticalUnit = 0.936877,
        .storiesFileName = QStringLiteral("TIPOPORT.TXT"),
        .missingFileMessage = &t::portugueseMissingFileMessage,
        .nextStoryText = {.caption = t::kNextStoryLink.pt, .tooltip = t::kNextStoryTip.pt},
        .gameText = {.caption = t::kGameLink.pt, .tooltip = t::kGameTip.pt},
        .startText = {.caption = t::kStartLink.pt, .tooltip = t::kStartTip.pt},
        .shuffleText = {.caption = t::kShuffleLink.pt, .tooltip = t::kShuffleTip.pt},
        .leaveText = t::kLeaveLink.pt,
        .gameCaption = t::kGameCaption.pt,
        .shuffledCaption = t::kShuffledCaption.pt,
        .introHeading = t::kIntroHeading.pt,
        .listLead = t::kListLead.pt,
        .cycleRuneList = &t::kCycleRuneList.pt,
        .backPositions = {QPoint(4560, 1680), QPoint(2040, 4800), QPoint(3960, 4800), QPoint(4800, 4200),
                          QPoint(5160, 3240), QPoint(5040, 2400), QPoint(2160, 1200), QPoint(960, 3240),
                          QPoint(960, 2400), QPoint(1440, 1680), QPoint(1320, 4080), QPoint(3000, 998),
                          QPoint(3840, 1200), QPoint(3000, 5040)},
        .backsFrontToBack = {13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0},
        .faceSizes = faceSizes(QSize(1815, 2400)),
    };
    return profile;
}

}  // namespace varendil
