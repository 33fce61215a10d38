#pragma once

#include <QString>

class QMessageBox;

namespace varendil::platform {

// The width a window needs for `title` to show whole in its title bar: the
// title in the title bar's bold face, beside the title bar's own buttons.
// Qt sizes a message box for its title in the plain face beside a narrow
// margin, so a desktop's title bar cut "Pulse Abrir para ver.." short.
int titleBarWidth(const QString& title);

// Makes the box at least as wide as its title needs.
void keepTitleWhole(QMessageBox& box);

}  // namespace varendil::platform
