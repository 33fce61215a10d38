// Loading a stories window whose stories file holds a million lines: the read,
// the split into stories and the first story on display. Target: under 0.5 s.
// Then the large files: one 50 MB story, and a 200 MB file; each load's peak
// memory is weighed against the file's size (goal: under 2.5 times).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <fstream>
#include <string>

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

// A whole load of SpanishStoriesWindow, hidden, reading the file from disk.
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
        SpanishStoriesWindow::instance().load();
        state.PauseTiming();
        if (SpanishStoriesWindow::instance().storiesFile().size() != kLines) {
            state.SkipWithError("wrong number of stories");
        }
        SpanishStoriesWindow::instance().unload();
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
        PortugueseStoriesWindow::instance().load();
        state.PauseTiming();
        PortugueseStoriesWindow::instance().unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    platform::forms().shutdown();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QDir::setCurrent(startDirectory);
}

// Kilobytes of a line of /proc/self/status ("VmRSS", "VmHWM").
double statusKilobytes(const std::string& key)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(key + ":", 0) == 0) {
            return std::stod(line.substr(key.size() + 1));
        }
    }
    return 0;
}

// Starts the peak at the memory in use now.
void resetPeakMemory()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Writes the file piece by piece, so the bench itself never holds it.
bool writeLargeFile(const QString& path, qint64 bytesWanted, bool oneLine)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    const QByteArray words = QStringLiteral("Odín colgó del fresno nueve noches y ganó las runas; ").toUtf8();
    const QByteArray piece = oneLine ? words.repeated(20000) : (words + "\r\n").repeated(20000);
    for (qint64 written = 0; written < bytesWanted; written += piece.size()) {
        if (file.write(piece) != piece.size()) {
            return false;
        }
    }
    return file.write("\r\nfin\r\n") > 0;
}

// SpanishStoriesWindow loads the large file; the counters give the load's peak memory above
// what was in use before it, as a multiple of the file's size.
void loadLargeFile(benchmark::State& state, qint64 bytesWanted, bool oneLine)
{
    QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/TIPOFDAY.TXT");
    if (!writeLargeFile(path, bytesWanted, oneLine)) {
        state.SkipWithError("cannot write the stories file");
        return;
    }
    const double fileKilobytes = double(QFileInfo(path).size()) / 1024;
    const QString startDirectory = QDir::currentPath();
    platform::doubles::installDoubles(folder.path());
    QDir::setCurrent(folder.path());
    double worstRatio = 0;
    qsizetype longestStory = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const double before = statusKilobytes("VmRSS");
        resetPeakMemory();
        state.ResumeTiming();
        SpanishStoriesWindow::instance().show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        worstRatio = std::max(worstRatio, (statusKilobytes("VmHWM") - before) / fileKilobytes);
        longestStory = std::max(longestStory, SpanishStoriesWindow::instance().c().storyText->text().size());
        SpanishStoriesWindow::instance().unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    platform::forms().shutdown();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QDir::setCurrent(startDirectory);
    if (longestStory > StoriesFile::kStoryMaxLength + StoriesFile::kCutMark.size()) {
        state.SkipWithError("a story was shown longer than the limit");
    }
    state.counters["file_MB"] = fileKilobytes / 1024;
    state.counters["peak_per_file_size"] = worstRatio;
    state.counters["goal_below"] = 2.5;
}

void BM_LoadWindowWithOne50MBStory(benchmark::State& state)
{
    loadLargeFile(state, 50 * 1024 * 1024, true);
}

void BM_LoadWindowWith200MBFile(benchmark::State& state)
{
    loadLargeFile(state, 200 * 1024 * 1024, false);
}

}  // namespace

BENCHMARK(BM_LoadWindowWithShippedSizeFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParseMillionLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadWindowWithMillionLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadWindowWithOne50MBStory)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LoadWindowWith200MBFile)->Unit(benchmark::kMillisecond)->Iterations(3);
