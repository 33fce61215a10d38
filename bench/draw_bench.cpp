// The draw: from the click on a face-down stone to the reading written in the
// main window, in a running program with every outside service a double.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include "app/app.h"
#include "consultation/consultation_window.h"
#include "content/language.h"
#include "platform/form.h"
#include "testkit/doubles.h"
#include "welcome/welcome_window.h"

namespace {

using namespace varendil;

// Pictures are unpacked once per process, so only the first draw of a process
// pays for them; a later draw would report a first-draw figure that is too good.
bool drawnInThisProcess = false;

// Paints every window on screen now, as the next frame would.
void paintShownWindows()
{
    for (platform::Form* form : platform::forms().all()) {
        if (form->isShownWithoutLoading()) {
            benchmark::DoNotOptimize(form->window()->grab());
        }
    }
}

// A program that has started, been entered and offered its stones, with each
// window painted in every state the user has seen, so that what is left to
// paint after the draw is what the draw itself shows.
class Program {
public:
    Program() : startDirectory_(QDir::currentPath())
    {
        doubles_ = platform::doubles::installDoubles(folder_.path());
        QDir::setCurrent(folder_.path());
        setLanguage(Language::Portuguese);
        App::start();
        QCoreApplication::processEvents();
        paintShownWindows();
        WelcomeWindow::instance().onEnterClicked();
        QCoreApplication::processEvents();
        paintShownWindows();
        consultation().onConsultClicked();
        QCoreApplication::processEvents();
        paintShownWindows();
    }
    ~Program()
    {
        platform::forms().shutdown();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QDir::setCurrent(startDirectory_);
        setLanguage(Language::Portuguese);
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    static ConsultationWindow& consultation() { return ConsultationWindow::instance(); }

    void draw(int stone)
    {
        drawnInThisProcess = true;
        consultation().onStoneClicked(stone);
    }
    // Lays the stones out again and lets the windows catch up, as they would
    // before the user's next click.
    void shuffle()
    {
        consultation().onShuffleClicked();
        QCoreApplication::processEvents();
    }

private:
    QTemporaryDir folder_;
    QString startDirectory_;
    platform::doubles::Doubles doubles_{};
};

// One draw in a program that has drawn before: each of the 42 stones in turn.
void BM_Draw(benchmark::State& state)
{
    Program program;
    // A first round keeps one-off loading out of the figure.
    for (int stone = 0; stone < 42; ++stone) {
        program.shuffle();
        program.draw(stone);
    }
    int stone = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QCoreApplication::processEvents();
        program.shuffle();
        state.ResumeTiming();
        program.draw(stone);
        stone = (stone + 1) % 42;
    }
}

// The same, up to the reading on screen: the draw and the repaint of what it
// changed, through the windows' own backing stores.
void BM_DrawAndRepaint(benchmark::State& state)
{
    Program program;
    for (int stone = 0; stone < 42; ++stone) {
        program.shuffle();
        program.draw(stone);
        QCoreApplication::processEvents();
    }
    int stone = 0;
    for (auto _ : state) {
        state.PauseTiming();
        program.shuffle();
        state.ResumeTiming();
        program.draw(stone);
        QCoreApplication::processEvents();
        stone = (stone + 1) % 42;
    }
}

// The first draw of a process: loading the reading texts and the diary editor,
// painting the stone's photograph and every window the draw changes.
void BM_FirstDraw(benchmark::State& state)
{
    if (drawnInThisProcess) {
        state.SkipWithError("a draw already ran in this process; run this benchmark first or alone");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto program = std::make_unique<Program>();
        state.ResumeTiming();
        program->draw(0);
        paintShownWindows();
        state.PauseTiming();
        program.reset();
        state.ResumeTiming();
    }
}

// A draw whose photograph has not been painted yet in this process, but with
// the texts and windows already loaded: the cost of a new photograph.
void BM_DrawWithNewPhotograph(benchmark::State& state)
{
    Program program;
    program.draw(0);
    paintShownWindows();
    int stone = 1;
    for (auto _ : state) {
        state.PauseTiming();
        program.shuffle();
        paintShownWindows();
        state.ResumeTiming();
        program.draw(stone);
        paintShownWindows();
        ++stone;
    }
}

}  // namespace

// Registered in this order on purpose: the first-draw figures need pictures
// that no earlier benchmark has unpacked.
BENCHMARK(BM_FirstDraw)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawWithNewPhotograph)->Iterations(41)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Draw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawAndRepaint)->Unit(benchmark::kMicrosecond);
