#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "testkit/doubles.h"

int main(int argc, char** argv)
{
    varendil::platform::doubles::quietOffscreenMessages();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt warns when there is no runtime folder; a private one keeps the output clean.
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QApplication app(argc, argv);
    // The program's own names, as its start-up gives them to the application object.
    QApplication::setApplicationName(QStringLiteral("Varendil"));
    QApplication::setOrganizationName(QStringLiteral("Varendil"));
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
