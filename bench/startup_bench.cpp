// Start-up of the program against a bare Qt window: each program is started
// many times, from process start to its exit once its first window has painted,
// and the medians of wall time and peak resident memory are compared. It only
// reports; speed goals are judged here, never in the tests.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr double kTimeRatioTarget = 1.3;
constexpr double kMemoryDifferenceTargetMb = 30.0;

struct Run {
    double ms = 0;
    double cpuMs = 0;
    double peakMb = 0;
    bool ok = false;
};

// wait4 gives this child's own peak, where RUSAGE_CHILDREN would keep the
// largest of all children so far.
Run runOnce(const std::string& program, const std::string& errorLog)
{
    Run run;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("fork");
        return run;
    }
    if (pid == 0) {
        const int devNull = open("/dev/null", O_WRONLY);
        const int log = open(errorLog.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (devNull >= 0) {
            dup2(devNull, STDOUT_FILENO);
        }
        if (log >= 0) {
            dup2(log, STDERR_FILENO);
        }
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0) {
        if (errno != EINTR) {
            std::perror("wait4");
            return run;
        }
    }
    const auto end = std::chrono::steady_clock::now();
    run.ms = std::chrono::duration<double, std::milli>(end - start).count();
    run.cpuMs = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    run.peakMb = double(usage.ru_maxrss) / 1024.0;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!run.ok) {
        std::fprintf(stderr, "%s ended with status %d; its messages:\n", program.c_str(),
                     WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status));
        if (FILE* f = std::fopen(errorLog.c_str(), "r")) {
            char line[512];
            while (std::fgets(line, sizeof line, f) != nullptr) {
                std::fputs(line, stderr);
            }
            std::fclose(f);
        }
    }
    return run;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

struct Summary {
    double ms, minMs, maxMs, cpuMs, peakMb;
};

Summary summarise(const std::vector<Run>& runs)
{
    std::vector<double> ms;
    std::vector<double> cpu;
    std::vector<double> mb;
    for (const Run& r : runs) {
        ms.push_back(r.ms);
        cpu.push_back(r.cpuMs);
        mb.push_back(r.peakMb);
    }
    return {median(ms), *std::min_element(ms.begin(), ms.end()), *std::max_element(ms.begin(), ms.end()),
            median(cpu), median(mb)};
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s BARE_WINDOW STARTUP_PROBE [RUNS]\n", argv[0]);
        return 2;
    }
    const std::string bare = argv[1];
    const std::string probe = argv[2];
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 15;

    // Offscreen unless the caller chose a platform (an X server, say).
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    char runtime[] = "/tmp/varendil-bench-XXXXXX";
    if (mkdtemp(runtime) == nullptr) {
        std::perror("mkdtemp");
        return 2;
    }
    // Qt complains on every start without a runtime folder.
    setenv("XDG_RUNTIME_DIR", runtime, 1);
    const std::string errorLog = std::string(runtime) + "/stderr.log";

    // Two unmeasured starts each bring the libraries and fonts into the page cache.
    for (int i = 0; i < 2; ++i) {
        runOnce(bare, errorLog);
        runOnce(probe, errorLog);
    }
    // Interleaved, so that a change in the machine's load touches both alike.
    std::vector<Run> bareRuns;
    std::vector<Run> probeRuns;
    bool allOk = true;
    for (int i = 0; i < runs; ++i) {
        bareRuns.push_back(runOnce(bare, errorLog));
        probeRuns.push_back(runOnce(probe, errorLog));
        allOk = allOk && bareRuns.back().ok && probeRuns.back().ok;
    }
    std::remove(errorLog.c_str());
    rmdir(runtime);

    const Summary b = summarise(bareRuns);
    const Summary p = summarise(probeRuns);
    const double ratio = p.ms / b.ms;
    const double extraMb = p.peakMb - b.peakMb;
    std::printf("Start-up to the first window painted, QT_QPA_PLATFORM=%s, %d runs each, medians\n",
                std::getenv("QT_QPA_PLATFORM"), runs);
    std::printf("  %-26s %9s %19s %10s %14s\n", "", "time (ms)", "min..max (ms)", "CPU (ms)",
                "peak RSS (MB)");
    std::printf("  %-26s %9.1f %8.1f .. %-8.1f %10.1f %14.1f\n", "bare Qt window", b.ms, b.minMs, b.maxMs,
                b.cpuMs, b.peakMb);
    std::printf("  %-26s %9.1f %8.1f .. %-8.1f %10.1f %14.1f\n", "varendil welcome window", p.ms, p.minMs,
                p.maxMs, p.cpuMs, p.peakMb);
    std::printf("  time ratio        %.2fx   (target <= %.2fx): %s\n", ratio, kTimeRatioTarget,
                ratio <= kTimeRatioTarget ? "met" : "MISSED");
    std::printf("  memory difference %+.1f MB (target <= %.0f MB): %s\n", extraMb, kMemoryDifferenceTargetMb,
                extraMb <= kMemoryDifferenceTargetMb ? "met" : "MISSED");
    // CPU time adds up every thread, so it can exceed the wall time; it shows
    // what the start-up costs when the machine is busy with other work.
    std::printf("  CPU time ratio    %.2fx   (for information)\n", p.cpuMs / b.cpuMs);
    if (!allOk) {
        std::printf("  some runs failed; their figures are not to be trusted\n");
    }
    return 0;
}
