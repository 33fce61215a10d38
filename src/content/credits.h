#pragma once

#include <QString>

#include "content/runes.h"

namespace varendil::content {

// What the credits window writes, in one language; lines joined by line feeds.
struct CreditsTexts {
    QString caption;
    QString heading;
    QString bibliography;
    QString dedication;
    QString poem;  // the poem's lines, then the poet's line
    QString exit;
};

const PerLanguage<CreditsTexts>& creditsTexts();

}  // namespace varendil::content
