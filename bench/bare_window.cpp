// The yardstick for start-up: the least a Qt Widgets program does to put one
// window of the welcome window's size on screen, showing one label. It quits
// once that window has painted its first frame, so a run's length is its start-up.

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

namespace {

class BareWindow final : public QWidget {
public:
    BareWindow() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(QStringLiteral("Varendil con Runas"), this), 0, Qt::AlignCenter);
    }

protected:
    bool event(QEvent* event) override
    {
        const bool handled = QWidget::event(event);
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            // Queued, so that the label paints too and the frame is flushed before the loop ends.
            QMetaObject::invokeMethod(
                qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        }
        return handled;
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
