// Loading a stories window whose stories file holds a million lines: the read,
// the split into stories and the first story on display. Target: under 0.5 s.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/module1.h"
#include "platform/form.h"
#include "stories/stories_file.h"
#include "stories/stories_window.h"
#include "testkit/doubles.h"

namespace {

using namespace varendil;

constexpr int kLines = 1'000'000;
constexpr double kTargetSeconds = 0.5;

// A million short tales of varied length, with accents, ended by CR LF.
QByteArray millionLineFile()
{
    QByteArray bytes;
    bytes.reserve(qsizetype(kLines) * 90);
    const QByteArray words[] = {"Odín ",       "colgó ", "del fresno ", "nueve noches ", "y ganó ",
                                "las runas; ", "Mímir ", "guarda ",     "el pozo ",      "de la sabiduría. "};
    for (int i = 0; i < kLines; ++i) {
        bytes += QByteArray::number(i);
        bytes += ' ';
        for (int w = 0; w < 4 + i % 7; ++w) {
            bytes += words[(i + w) % 10];
        }
        bytes += "\r\n";
    }
    return bytes;
}

void reportTarget(benchmark::State& state)
{
    state.counters["target_s"] = kTargetSeconds;
    state.counters["lines"] = kLines;
}

// The reader alone, from bytes in memory.
void BM_ParseMillionLines(benchmark::State& state)
{
    const QByteArray bytes = millionLineFile();
    for (auto _ : state) {
        const QStringList stories = parseStoriesFile(bytes);
        if (stories.size() != kLines) {
            state.SkipWithError("wrong number of stories");
        }
        benchmark::DoNotOptimize(stories);
    }
    reportTarget(state);
}

// A whole load of frmTip, hidden, reading the file from disk.
void BM_LoadWindowWithMillionLines(benchmark::State& state)
{
    QTemporaryDir folder;
    {
        QFile file(folder.path() + QStringLiteral("/TIPOFDAY.TXT"));
        if (!file.open(QIODevice::WriteOnly)) {
            state.SkipWithError("cannot write the stories file");
            return;
        }
        file.write(millionLineFile());
    }
    const QString startDirectory = QDir::currentPath();
    platform::doubles::installDoubles(folder.path());
    QDir::setCurrent(folder.path());
    for (auto _ : state) {
        frmTip::DefaultInstance().Load();
        state.PauseTiming();
        if (frmTip::DefaultInstance().TipCollection().size() != kLines) {
            state.SkipWithError("wrong number of stories");
        }
        frmTip::DefaultInstance().Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    platform::forms().shutdown();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QDir::setCurrent(startDirectory);
    reportTarget(state);
}

// The load the consultation window's blink causes soon after start-up and
// after every consult, shuffle or language link: a stories file of shipped
// size, forty stories of some 500 characters.
void BM_LoadWindowWithShippedSizeFile(benchmark::State& state)
{
    QTemporaryDir folder;
    {
        QFile file(folder.path() + QStringLiteral("/TIPOPORT.TXT"));
        if (!file.open(QIODevice::WriteOnly)) {
            state.SkipWithError("cannot write the stories file");
            return;
        }
        const QByteArray story = QByteArray("Odin pendurou-se na árvore do mundo nove noites ").repeated(10);
        for (int i = 0; i < 40; ++i) {
            file.write(story + "\r\n");
        }
    }
    const QString startDirectory = QDir::currentPath();
    platform::doubles::installDoubles(folder.path());
    QDir::setCurrent(folder.path());
    for (auto _ : state) {
        frmTop::DefaultInstance().Load();
        state.PauseTiming();
        frmTop::DefaultInstance().Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    platform::forms().shutdown();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QDir::setCurrent(startDirectory);
}

}  // namespace

BENCHMARK(BM_LoadWindowWithShippedSizeFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParseMillionLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadWindowWithMillionLines)->Unit(benchmark::kMillisecond);
