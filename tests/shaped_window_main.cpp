// Shows one window shaped by the program's own window shape service on a real
// X server, white and covered whole by a white control as the welcome
// window's painting covers it, then saves the whole screen and leaves.
// Usage: varendil_shaped_window <screen.png>

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "platform/window_shape.h"

namespace {

// The screen is looked at until the window shows on it, mapped, painted and
// drawn anew by the compositing manager, for at most this long.
constexpr int kLookEveryMs = 250;
constexpr int kLooks = 60;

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
    int looks = 0;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        const bool shown = screen.pixelColor(window.geometry().center()) == QColor(Qt::white);
        if (shown || ++looks == kLooks) {
            status = shown && screen.save(output) ? 0 : 1;
            QCoreApplication::quit();
        }
    });
    look.start(kLookEveryMs);
    app.exec();
    return status;
}
