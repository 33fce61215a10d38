#include <QApplication>

#include "app/program.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    varendil::startProgram(app);
    return QApplication::exec();
}
