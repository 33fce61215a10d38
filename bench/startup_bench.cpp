// Start-up of the program against a bare Qt window, on a real X server (run it
// under xvfb-run): each program is started many times, interleaved, and the X
// server itself says when the first window was mapped and when it was last
// drawn before the program ended (the program and the bare window both end
// once their first window has painted, so that is the window visually
// complete). The medians of both, and of the peak resident memory, are
// compared. It only reports; speed goals are judged here, never in the tests.

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/syscall.h>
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

constexpr double kMappedRatioTarget = 1.10;
// A first frame waits for the font list and shows every caption; that costs a
// few percent against the bare window's one label, and is worth it.
constexpr double kCompleteRatioTarget = 1.15;
constexpr double kMemoryDifferenceTargetMb = 5.0;

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Run {
    double mappedMs = 0;
    double completeMs = 0;
    double exitMs = 0;
    double cpuMs = 0;
    double peakMb = 0;
    bool ok = false;
};

// The started program's windows are destroyed under our feet; whatever a
// request about one of them answers then is of no interest.
int ignoreXErrors(Display*, XErrorEvent*)
{
    return 0;
}

class XServer {
public:
    XServer()
    {
        display_ = XOpenDisplay(nullptr);
        if (display_ == nullptr) {
            return;
        }
        XSetErrorHandler(ignoreXErrors);
        int errorBase = 0;
        if (!XDamageQueryExtension(display_, &damageEvent_, &errorBase)) {
            XCloseDisplay(display_);
            display_ = nullptr;
            return;
        }
        root_ = DefaultRootWindow(display_);
        // Every top-level window made or mapped on the server is told to us.
        XSelectInput(display_, root_, SubstructureNotifyMask);
        XSync(display_, False);
    }
    ~XServer()
    {
        if (display_ != nullptr) {
            XCloseDisplay(display_);
        }
    }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool ok() const { return display_ != nullptr; }

    Run runOnce(const std::string& program, const std::string& errorLog)
    {
        Run run;
        XSync(display_, True);
        const auto start = Clock::now();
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
        const int exited = int(syscall(SYS_pidfd_open, pid, 0));
        Window first = None;
        pollfd waits[2] = {{ConnectionNumber(display_), POLLIN, 0}, {exited, POLLIN, 0}};
        for (bool ended = false;;) {
            if (ended) {
                // What the server did before the program ended is all told after one round trip.
                XSync(display_, False);
            }
            while (XPending(display_) > 0) {
                XEvent event;
                XNextEvent(display_, &event);
                if (event.type == CreateNotify && event.xcreatewindow.parent == root_) {
                    // Watched from its making, before anything can be drawn in it.
                    XDamageCreate(display_, event.xcreatewindow.window, XDamageReportRawRectangles);
                } else if (event.type == MapNotify && first == None) {
                    first = event.xmap.window;
                    run.mappedMs = msSince(start);
                } else if (event.type == damageEvent_ + XDamageNotify &&
                           reinterpret_cast<XDamageNotifyEvent&>(event).drawable == first) {
                    run.completeMs = msSince(start);
                }
            }
            if (ended) {
                break;
            }
            ended = exited < 0 || (waits[1].revents & POLLIN) != 0;
            if (ended) {
                continue;
            }
            XFlush(display_);
            if (poll(waits, 2, 20000) <= 0) {
                break;
            }
        }
        if (exited >= 0) {
            close(exited);
        }
        int status = 0;
        rusage usage{};
        while (wait4(pid, &status, 0, &usage) < 0) {
            if (errno != EINTR) {
                std::perror("wait4");
                return run;
            }
        }
        run.exitMs = msSince(start);
        run.cpuMs = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                    double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
        // wait4 gives this child's own peak, where RUSAGE_CHILDREN would keep
        // the largest of all children so far.
        run.peakMb = double(usage.ru_maxrss) / 1024.0;
        run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && first != None && run.completeMs > 0;
        if (!run.ok) {
            reportFailure(program, status, errorLog);
        }
        return run;
    }

private:
    static void reportFailure(const std::string& program, int status, const std::string& errorLog)
    {
        std::fprintf(stderr, "%s ended with status %d or showed no window; its messages:\n", program.c_str(),
                     WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status));
        if (FILE* f = std::fopen(errorLog.c_str(), "r")) {
            char line[512];
            while (std::fgets(line, sizeof line, f) != nullptr) {
                std::fputs(line, stderr);
            }
            std::fclose(f);
        }
    }

    Display* display_ = nullptr;
    Window root_ = None;
    int damageEvent_ = 0;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

struct Summary {
    double mappedMs, completeMs, minCompleteMs, maxCompleteMs, exitMs, cpuMs, peakMb;
};

Summary summarise(const std::vector<Run>& runs)
{
    auto column = [&runs](double Run::*field) {
        std::vector<double> values;
        for (const Run& r : runs) {
            values.push_back(r.*field);
        }
        return values;
    };
    const std::vector<double> complete = column(&Run::completeMs);
    return {median(column(&Run::mappedMs)),
            median(complete),
            *std::min_element(complete.begin(), complete.end()),
            *std::max_element(complete.begin(), complete.end()),
            median(column(&Run::exitMs)),
            median(column(&Run::cpuMs)),
            median(column(&Run::peakMb))};
}

void printRow(const char* name, const Summary& s)
{
    std::printf("  %-24s %8.1f %10.1f %8.1f .. %-8.1f %8.1f %9.1f %9.1f\n", name, s.mappedMs, s.completeMs,
                s.minCompleteMs, s.maxCompleteMs, s.exitMs, s.cpuMs, s.peakMb);
}

void printGoal(const char* what, double ratio, double target)
{
    std::printf("  %-26s %.2fx   (target <= %.2fx): %s\n", what, ratio, target,
                ratio <= target ? "met" : "MISSED");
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
    // Medians of fewer starts wander by several per cent from one run to the next.
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 101;

    XServer server;
    if (!server.ok()) {
        std::fprintf(stderr, "needs an X server with the DAMAGE extension: run it under xvfb-run\n");
        return 2;
    }
    // The programs draw on this server, whatever platform the caller's tests use.
    setenv("QT_QPA_PLATFORM", "xcb", 1);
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
        server.runOnce(bare, errorLog);
        server.runOnce(probe, errorLog);
    }
    // Interleaved, so that a change in the machine's load touches both alike.
    std::vector<Run> bareRuns;
    std::vector<Run> probeRuns;
    int failed = 0;
    for (int i = 0; i < runs; ++i) {
        // A pair counts only when both runs ended well, so the medians compare alike.
        const Run b = server.runOnce(bare, errorLog);
        const Run p = server.runOnce(probe, errorLog);
        if (b.ok && p.ok) {
            bareRuns.push_back(b);
            probeRuns.push_back(p);
        } else {
            ++failed;
        }
    }
    if (bareRuns.empty()) {
        std::fprintf(stderr, "no run ended well\n");
        return 1;
    }
    std::remove(errorLog.c_str());
    rmdir(runtime);

    const Summary b = summarise(bareRuns);
    const Summary p = summarise(probeRuns);
    std::printf("Start-up to the first window on the X server %s, %d runs each, medians\n",
                std::getenv("DISPLAY"), int(bareRuns.size()));
    std::printf("  %-24s %8s %10s %20s %8s %9s %9s\n", "", "mapped", "complete", "min..max complete", "exit",
                "CPU", "peak RSS");
    std::printf("  %-24s %8s %10s %20s %8s %9s %9s\n", "", "(ms)", "(ms)", "(ms)", "(ms)", "(ms)", "(MB)");
    printRow("bare Qt window", b);
    printRow("varendil welcome window", p);
    printGoal("time to mapped", p.mappedMs / b.mappedMs, kMappedRatioTarget);
    printGoal("time to visually complete", p.completeMs / b.completeMs, kCompleteRatioTarget);
    const double extraMb = p.peakMb - b.peakMb;
    std::printf("  %-26s %+.1f MB (target <= %.0f MB): %s\n", "memory difference", extraMb,
                kMemoryDifferenceTargetMb, extraMb <= kMemoryDifferenceTargetMb ? "met" : "MISSED");
    // CPU time adds up every thread, so it can exceed the wall time; it shows
    // what the start-up costs when the machine is busy with other work.
    std::printf("  %-26s %.2fx   (for information)\n", "CPU time ratio", p.cpuMs / b.cpuMs);
    if (failed > 0) {
        std::printf("  %d of %d pairs left out: a run failed or showed no window\n", failed, runs);
    }
    return 0;
}
