#pragma once

#include <QString>

#include "content/runes.h"

namespace varendil {

// The dated diary page, lines 3 to 10, each ended by CR LF. The panels'
// captions go in as they stand, their single line feeds included.
QString diaryPageBody(Language language, const QString& date, const QString& time, const QString& mainPanel,
                      const QString& secondPanel);

}  // namespace varendil
