/*
 * Creates the Qt application and runs the whole program on the Qt services, returning the event
 * loop's exit status.
 */
#include <QApplication>

#include "app/program.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    return varendil::runProgram(app, varendil::platform::qtServices());
}
