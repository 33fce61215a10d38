// The program's own start-up, stopped as soon as the welcome window has painted
// its first whole frame, captions included. Everything up to that point is what
// main() does, in the same order and with the real services; only the end differs.

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>

#include "app/program.h"
#include "platform/form.h"
#include "platform/services.h"

namespace {

// Watches the whole application, because the welcome window does not exist
// until the start-up procedure creates it and may be exposed straight away.
class FirstWelcomePaint final : public QObject {
public:
    explicit FirstWelcomePaint(const QElapsedTimer& clock, bool trace) : clock_(clock), trace_(trace) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (done_ || event->type() != QEvent::Paint) {
            return false;
        }
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr || !widget->isWindow() ||
            widget->objectName() != QLatin1String("welcomeWindow")) {
            return false;
        }
        done_ = true;
        if (trace_) {
            std::fprintf(stderr, "welcome window paint starts: %.2f ms\n",
                         double(clock_.nsecsElapsed()) / 1e6);
        }
        // Queued, so that the welcome window's controls and pictures paint too.
        QMetaObject::invokeMethod(
            qApp,
            [this] {
                if (trace_) {
                    std::fprintf(stderr, "welcome window painted: %.2f ms\n",
                                 double(clock_.nsecsElapsed()) / 1e6);
                }
                QCoreApplication::exit(0);
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    const QElapsedTimer& clock_;
    bool trace_;
    bool done_ = false;
};

}  // namespace

int main(int argc, char* argv[])
{
    QElapsedTimer clock;
    clock.start();
    const bool trace = argc > 1 && std::strcmp(argv[argc - 1], "--trace") == 0;

    QApplication app(argc, argv);
    FirstWelcomePaint watcher(clock, trace);
    app.installEventFilter(&watcher);
    if (trace) {
        std::fprintf(stderr, "application made: %.2f ms\n", double(clock.nsecsElapsed()) / 1e6);
    }

    varendil::startProgram(app);
    if (trace) {
        std::fprintf(stderr, "start-up procedure returned: %.2f ms\n", double(clock.nsecsElapsed()) / 1e6);
    }

    QTimer::singleShot(10000, [] { QCoreApplication::exit(2); });
    const int status = QApplication::exec();
    varendil::endProgram();
    return status;
}
