/*
 * Gives the box, in twips, that each of the main window's photograph slots is stretched into,
 * looked up by the slot's outcome.
 */
#include "main_window/photographs.h"

#include <array>

#include "content/outcomes.h"

namespace varendil {

QSize photographBox(int slot)
{
    // One box per outcome: both stones of a repeated outcome show the same photograph.
    static constexpr std::array<std::array<int, 2>, kOutcomeCount> kBoxes = {{
        {3015, 2520}, {3180, 3075}, {3270, 3015}, {2970, 2760}, {3165, 3105}, {3240, 3045}, {2505, 2250},
        {3210, 3015}, {3795, 3525}, {2865, 2745}, {3225, 3090}, {3180, 3045}, {3585, 2925}, {2580, 2655},
        {4005, 3570}, {3330, 3105}, {2970, 2445}, {3255, 3030}, {3495, 3165}, {3225, 3060}, {3225, 2985},
        {3495, 2820}, {3555, 3075}, {3345, 3075}, {3465, 3255}, {3255, 3030}, {3495, 3165}, {4005, 3570},
        {2910, 2640}, {3240, 3045}, {3225, 2985}, {3225, 3060}, {2625, 2880}, {3345, 3075}, {3300, 3150},
        {3210, 3015}, {3210, 3045}, {3180, 3075}, {3270, 3015}, {3165, 3105},
    }};
    // at() throws std::out_of_range for an outcome index past kOutcomeCount instead of reading
    // outside the table; box[0] is the width and box[1] the height.
    const auto& box = kBoxes.at(std::size_t(outcomeOfSlot(slot)));
    return QSize(box[0], box[1]);
}

}  // namespace varendil
