// The storm for half an hour or more on a real X server, run by hand:
//   scripts/storm-long.sh [minutes]
// Fails on any broken invariant, hang or sanitizer report, and when memory keeps
// growing once the pictures are cached. Prints the memory curve, one line a minute.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <vector>

#include "storm/storm.h"
#include "testkit/doubles.h"

using namespace varendil;

extern "C" std::size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

namespace {

// What the run judges, in kilobytes: the resident set. Under AddressSanitizer
// most of that set is the sanitizer's own quarantine of freed blocks and their
// shadow, which fill for the whole run whatever the program keeps; there the
// heap the program still holds is judged instead.
bool judgesHeld()
{
    return __sanitizer_get_current_allocated_bytes != nullptr;
}

long judgedKilobytes()
{
    if (judgesHeld()) {
        return long(__sanitizer_get_current_allocated_bytes() / 1024);
    }
    return storm::residentKilobytes();
}

double mean(const std::vector<long>& values, std::size_t from, std::size_t to)
{
    if (to <= from) {
        return 0;
    }
    return double(std::accumulate(values.begin() + long(from), values.begin() + long(to), 0L)) /
           double(to - from);
}

}  // namespace

int main(int argc, char** argv)
{
    double minutes = 30;
    std::uint64_t seed = 20261212;
    bool desktopClose = false;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--minutes") == 0) {
            minutes = std::atof(argv[i + 1]);
        } else if (std::strcmp(argv[i], "--desktop-close") == 0) {
            desktopClose = std::strcmp(argv[i + 1], "on") == 0;
        } else if (std::strcmp(argv[i], "--seed") == 0) {
            seed = std::strtoull(argv[i + 1], nullptr, 10);
        }
    }
    platform::doubles::quietOffscreenMessages();
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    QTemporaryDir program;
    QTemporaryDir chosen;
    platform::doubles::Doubles d = platform::doubles::installDoubles(program.path());
    QDir::setCurrent(program.path());
    storm::Storm storm(seed, d, {program.path(), chosen.path()});
    // The run leaves without tearing the program down; its folders go first.
    const auto leave = [&program, &chosen](int status) {
        std::fflush(stdout);
        program.remove();
        chosen.remove();
        std::_Exit(status);
    };
    // A window manager may place windows its own way; where they lie is judged offscreen only.
    storm.checkPlacement = QGuiApplication::platformName() == QLatin1String("offscreen");
    storm.desktopClose = desktopClose;
    storm::Watchdog watchdog(storm, std::chrono::seconds(60));
    watchdog.reportCrashes();
    storm.start();

    const qint64 totalMs = qint64(minutes * 60'000);
    std::vector<long> samples;  // judged kilobytes, one every ten seconds
    const char* judged = judgesHeld() ? "held" : "resident";
    QElapsedTimer clock;
    clock.start();
    qint64 nextSample = 0;
    std::printf("storm seed %llu for %.1f minutes on %s\n", static_cast<unsigned long long>(seed), minutes,
                qPrintable(QGuiApplication::platformName()));
    while (clock.elapsed() < totalMs) {
        // Typed text and its undo history grow as long as one run lasts; a fresh
        // start now and then leaves only what the program itself keeps.
        if (storm.events() > 0 && storm.events() % 20'000 == 0) {
            storm.restart();
        }
        watchdog.eventStarts();
        const QString broken = storm.step();
        watchdog.eventEnds();
        if (!broken.isEmpty()) {
            std::printf("FAILED: %s\n%s", qPrintable(broken), qPrintable(storm::account(storm)));
            leave(1);
        }
        if (clock.elapsed() >= nextSample) {
            samples.push_back(judgedKilobytes());
            if (samples.size() % 6 == 1) {
                std::printf("minute %5.1f  events %8d  restarts %5d  resident %7.1f MB",
                            clock.elapsed() / 60000.0, storm.events(), storm.restarts(),
                            storm::residentKilobytes() / 1024.0);
                if (judgesHeld()) {
                    std::printf("  held %7.1f MB", samples.back() / 1024.0);
                }
                std::printf("\n");
                std::fflush(stdout);
            }
            nextSample += 10'000;
        }
    }
    // The first sixth caches the pictures and fonts; after it the level must hold.
    const std::size_t n = samples.size();
    const std::size_t sixth = n / 6;
    const double early = mean(samples, sixth, 2 * sixth);
    const double late = mean(samples, n - sixth, n);
    std::printf(
        "events %d, restarts %d (%d with no window shown); %s after warm-up %.1f MB, at the end %.1f MB\n",
        storm.events(), storm.restarts(), storm.stranded(), judged, early / 1024, late / 1024);
    const bool growing = sixth > 0 && late > early * 1.10 && late - early > 8 * 1024;
    if (growing) {
        std::printf("FAILED: memory keeps growing after the warm-up\n");
    }
    // The verdict is in; the program's own end is judged by its own tests.
    leave(growing ? 1 : 0);
}
