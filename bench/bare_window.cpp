// The yardstick for start-up: the least a Qt Widgets program does to put one
// window of the welcome window's size on screen. It quits once that window has
// painted its first frame, so a run's length is its start-up.

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

class BareWindow final : public QWidget {
public:
    BareWindow() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().window());
        if (!painted_) {
            painted_ = true;
            // Queued, so that the frame is finished and flushed before the loop ends.
            QMetaObject::invokeMethod(
                qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        }
    }

private:
    bool painted_ = false;
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    BareWindow window;
    window.setFixedSize(759, 376);
    window.show();
    // A window that never paints would otherwise hang the benchmark.
    QTimer::singleShot(10000, [] { QCoreApplication::exit(2); });
    return QApplication::exec();
}
