#pragma once

class QApplication;

namespace varendil {

// What the executable does between creating the application and running its
// event loop; the start-up benchmark runs exactly this too.
void startProgram(QApplication& app);

}  // namespace varendil
