#pragma once

#include <QString>
#include <array>

#include "content/runes.h"

// The long texts of the initiation-cycle game, read from the resource
// cycle.json on first use: the stone texts (one per back, by back index), the
// introduction paragraph and the hint shown over the ring.
namespace varendil::content {

struct CycleTexts {
    std::array<QString, 14> stones;
    QString intro;
    QString hint;
};

const CycleTexts& cycleTexts(Language language);

}  // namespace varendil::content
