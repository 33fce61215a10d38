#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace varendil::testing {
namespace {

// A process stopped and waited for when the test leaves, however it leaves.
class Running {
public:
    explicit Running(QProcess& process) : process_(process) {}
    ~Running()
    {
        process_.terminate();
        if (!process_.waitForFinished(3000)) {
            process_.kill();
            process_.waitForFinished(3000);
        }
    }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

private:
    QProcess& process_;
};

bool between(int value, int low, int high)
{
    return value > std::min(low, high) && value < std::max(low, high);
}

// On a desktop with a compositing manager the elliptic windows' edge is blended
// with what lies beneath; before, the shape mask made every edge pixel either
// the window's or the desktop's.
TEST(EllipticEdgeOnScreenTest, WhereTheDesktopCompositesTheEdgeIsBlendedWithWhatLiesBeneath)
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString compositor = QStandardPaths::findExecutable(QStringLiteral("xcompmgr"));
    if (xvfb.isEmpty() || compositor.isEmpty()) {
        GTEST_SKIP() << "needs Xvfb and xcompmgr";
    }
    QProcess server;
    server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                        QStringLiteral("0"), QStringLiteral("640x400x24"), QStringLiteral("-nolisten"),
                        QStringLiteral("tcp")});
    Running serverRuns(server);
    QByteArray number;
    while (!number.contains('\n') && server.waitForReadyRead(10000)) {
        number += server.readAllStandardOutput();
    }
    ASSERT_TRUE(number.contains('\n')) << "Xvfb gave no display";
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + QString::fromLatin1(number.trimmed()));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));

    QProcess manager;
    manager.setProcessEnvironment(environment);
    manager.start(compositor, {});
    Running managerRuns(manager);
    ASSERT_TRUE(manager.waitForStarted(5000));
    // The manager takes its selection as it starts; it has no other sign of being ready.
    QTest::qWait(500);

    QTemporaryDir folder;
    const QString shot = folder.filePath(QStringLiteral("screen.png"));
    QProcess window;
    window.setProcessEnvironment(environment);
    window.start(QStringLiteral(VARENDIL_SHAPED_WINDOW), {shot});
    ASSERT_TRUE(window.waitForFinished(30000));
    ASSERT_EQ(window.exitCode(), 0) << window.readAllStandardError().toStdString();

    const QImage screen(shot);
    ASSERT_FALSE(screen.isNull());
    // The window is white, at 100, 100, 400 x 200, its ellipse touching all four sides.
    const QColor desktop = screen.pixelColor(20, 20);
    ASSERT_NE(desktop, QColor(Qt::white));
    EXPECT_EQ(screen.pixelColor(300, 200), QColor(Qt::white));
    EXPECT_EQ(screen.pixelColor(102, 102), desktop) << "a corner outside the ellipse";
    int blended = 0;
    for (int y = 100; y < 300; ++y) {
        for (int x = 95; x < 305; ++x) {
            const QColor pixel = screen.pixelColor(x, y);
            blended += between(pixel.red(), desktop.red(), 255) &&
                       between(pixel.green(), desktop.green(), 255) &&
                       between(pixel.blue(), desktop.blue(), 255);
        }
    }
    // Each of the 200 rows meets the left edge once; most pixels there are partly covered.
    EXPECT_GT(blended, 150);
}

}  // namespace
}  // namespace varendil::testing
