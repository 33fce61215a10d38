#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "testkit/doubles.h"

int main(int argc, char** argv)
{
    varendil::platform::doubles::quietOffscreenMessages();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt warns when there is no runtime folder; a private one keeps the output clean.
    // A death test's child leaves through exit(), past main's own objects, so
    // the folder is taken away at exit rather than by its owner.
    QTemporaryDir runtime;
    runtime.setAutoRemove(false);
    static const std::string runtimeFolder = QFile::encodeName(runtime.path()).toStdString();
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(runtimeFolder, ignored);
    });
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    // Qt's file dialogs keep their places and history in the user's settings;
    // the tests' dialogs keep theirs in the private folder, away from the user's.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(runtime.filePath(QStringLiteral("config"))));
    // What saves keep aside while they write in place stays out of the user's own folders.
    qputenv("XDG_DATA_HOME", QFile::encodeName(runtime.filePath(QStringLiteral("data"))));
    QApplication app(argc, argv);
    // The program's own names, as its start-up gives them to the application object.
    QApplication::setApplicationName(QStringLiteral("Varendil"));
    QApplication::setOrganizationName(QStringLiteral("Varendil"));
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
