// Shows one window shaped by the program's own window shape service on a real
// X server, white and covered whole by a white control as the welcome
// window's painting covers it, then saves the whole screen and leaves.
// Usage: varendil_shaped_window <screen.png>

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "platform/window_shape.h"

namespace {

// Time for the window to be mapped and painted and for the compositing
// manager to draw the screen anew.
constexpr int kSettleMs = 1500;

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        return 2;
    }
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(400, 200);
    window.move(100, 100);
    QPalette white = window.palette();
    white.setColor(QPalette::Window, Qt::white);
    window.setPalette(white);
    auto* cover = new QWidget(&window);
    cover->setAutoFillBackground(true);
    cover->setGeometry(window.rect());
    const auto shape = varendil::platform::makeQtWindowShape();
    shape->setEllipticRegion(&window, window.rect(), QRectF());
    window.show();
    const QString output = QString::fromLocal8Bit(argv[1]);
    int status = 1;
    QTimer::singleShot(kSettleMs, [&] {
        status = QGuiApplication::primaryScreen()->grabWindow(0).save(output) ? 0 : 1;
        QCoreApplication::quit();
    });
    app.exec();
    return status;
}
