#pragma once

#include <QString>
#include <QStringList>

namespace varendil::platform {

// "Runas (*.Vrd)|*.Vrd|Todos (*.*)|*.*" -> {"Runas (*.Vrd)", "Todos (*.*)"}, with
// each description carrying its own pattern so the dialog filters by it.
QStringList nameFiltersFromPipes(const QString& filter);

}  // namespace varendil::platform
