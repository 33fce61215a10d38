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
    static const StoriesProfile profile{
        QStringLiteral("spanishStoriesWindow"),
        Language::Spanish,
        t::kSpanishStoriesCaption,
        kSysButtonHighlight,
        &content::lionIcon,
        false,
        {960, 360, 8000, 8295},
        kSysButtonHighlight,
        {1920, 720, 4455, 495},
        {240, 2280, 7695, 4900},
        {840, 5000, 6000, 3735},
        QString(),
        {800, 9795, 1215, 255},
        {2500, 9795, 1335, 255},
        {2500, 9795, 1575, 255},
        {2500, 9795, 3495, 450},
        {6240, 9795, 615, 375},
        {1500, 480, 5895, 7200},
        {1500, 7200, 5895, 1860},
        {800, 6400, 5775, 2100},
        {720, -120, 6975, 7095},
        Label::Center,
        kSysWindowText,
        9,
        kBlue,
        1.0,
        QStringLiteral("TIPOFDAY.TXT"),
        &t::spanishMissingFileMessage,
        {t::kSpanishStoriesNext, t::kSpanishStoriesNextTip},
        {t::kSpanishStoriesGame, t::kSpanishStoriesGameTip},
        {t::kSpanishStoriesStart, t::kSpanishStoriesStartTip},
        {t::kSpanishStoriesShuffle, t::kSpanishStoriesShuffleTip},
        t::kSpanishStoriesLeave,
        t::kSpanishStoriesGameCaption,
        t::kSpanishStoriesShuffled,
        t::kSpanishStoriesIntroHeading,
        t::kSpanishStoriesListLead,
        &t::kSpanishStoriesCycleRuneList,
        {QPoint(5860, 2400), QPoint(2760, 4680), QPoint(3840, 4920), QPoint(4800, 4680), QPoint(5880, 3240),
         QPoint(5400, 1560), QPoint(3840, 920), QPoint(2280, 1540), QPoint(1760, 2400), QPoint(1680, 3240),
         QPoint(2040, 4080), QPoint(4680, 1080), QPoint(3000, 1080), QPoint(5520, 4080)},
        {13, 0, 12, 7, 6, 5, 4, 3, 2, 1, 8, 9, 11, 10},
        faceSizes(QSize(1935, 2640)),
    };
    return profile;
}

const StoriesProfile& portugueseStoriesProfile()
{
    static const StoriesProfile profile{
        QStringLiteral("portugueseStoriesWindow"),
        Language::Portuguese,
        t::kPortugueseStoriesCaption,
        kSysWindowBackground,
        nullptr,
        true,
        {1080, 600, 8500, 8055},
        0xFFFFFF,
        {1920, 400, 4095, 735},
        {120, 2280, 7335, 4450},
        {200, 5400, 5900, 3735},
        t::kPortugueseStoryTextDesign,
        {720, 10080, 1455, 255},
        {2500, 10080, 1335, 255},
        {2500, 10080, 1215, 255},
        {2500, 10080, 1590, 255},
        {7440, 10080, 1815, 255},
        {1500, 720, 5895, 6750},
        {1500, 7308, 7215, 1740},
        {800, 5996, 5700, 2811},
        {0, 0, 6975, 7095},
        Label::LeftJustify,
        kBlack,
        9.75,
        kRed,
        0.936877,
        QStringLiteral("TIPOPORT.TXT"),
        &t::portugueseMissingFileMessage,
        {t::kPortugueseStoriesNext, t::kPortugueseStoriesNextTip},
        {t::kPortugueseStoriesGame, t::kPortugueseStoriesGameTip},
        {t::kPortugueseStoriesStart, t::kPortugueseStoriesStartTip},
        {t::kPortugueseStoriesShuffle, t::kPortugueseStoriesShuffleTip},
        t::kPortugueseStoriesLeave,
        t::kPortugueseStoriesGameCaption,
        t::kPortugueseStoriesShuffled,
        t::kPortugueseStoriesIntroHeading,
        t::kPortugueseStoriesListLead,
        &t::kPortugueseStoriesCycleRuneList,
        {QPoint(4560, 1680), QPoint(2040, 4800), QPoint(3960, 4800), QPoint(4800, 4200), QPoint(5160, 3240),
         QPoint(5040, 2400), QPoint(2160, 1200), QPoint(960, 3240), QPoint(960, 2400), QPoint(1440, 1680),
         QPoint(1320, 4080), QPoint(3000, 998), QPoint(3840, 1200), QPoint(3000, 5040)},
        {13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0},
        faceSizes(QSize(1815, 2400)),
    };
    return profile;
}

}  // namespace varendil
