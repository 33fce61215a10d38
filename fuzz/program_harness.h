#pragma once

#include <QPoint>
#include <QString>

#include "testkit/doubles.h"

class QWidget;

// The whole program in one process for a fuzz target: offscreen, every outside
// service a double, a private program folder, past the welcome window.
namespace varendil::fuzz {

struct Harness {
    platform::doubles::Doubles d;
    QString programFolder;
    QString scratchFolder;  // where a target may put the files it makes
};

// Creates the application and enters the program once; later calls return the same.
Harness& enteredProgram(int* argc, char*** argv);
Harness& harness();

void click(QWidget* window, QPoint pixels);
QPoint centreOf(const QWidget* control);

}  // namespace varendil::fuzz
