#pragma once

#include <QString>

namespace varendil {

// The search both small windows run on the editor's text box: the first match
// from the caret on is selected, or the miss is reported with the searched text
// after `missPrefix`, upper-cased when ignoreCase is set.
void searchEditor(QString target, bool ignoreCase, const QString& missPrefix);

}  // namespace varendil
