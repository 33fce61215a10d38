#pragma once

#include "platform/services.h"

class QApplication;

namespace varendil {

// What the executable does between creating the application and running its
// event loop; the start-up benchmark runs exactly this too.
void startProgram(QApplication& app);
void startProgram(QApplication& app, platform::Services services);

// The whole run on the given services: start-up, the event loop until the
// program ends, then the end itself. Returns the loop's exit status.
int runProgram(QApplication& app, platform::Services services);

// Discards every window, every form and every service while the application
// object still exists; no handler runs. Safe to call more than once.
void endProgram();

}  // namespace varendil
