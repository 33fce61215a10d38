#pragma once

#include <QString>
#include <cstdint>

namespace varendil {

// The search both small windows run on the editor's text box: the first match
// from the caret on is selected, or the miss is reported with the searched text
// after `missPrefix`. `Buscar` comes back upper-cased when IgnoreCase is set.
void searchEditor(QString& target, const std::int16_t& IgnoreCase, const QString& missPrefix);

}  // namespace varendil
