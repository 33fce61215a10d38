#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include "testkit/doubles.h"

class QPlainTextEdit;
class QTimer;
class QWidget;

// Random input over whatever windows of the program are shown: clicks, double
// clicks, held presses, drags, moves, keys and typed text, the close command,
// and time running past the program's timers, with every dialog and message
// box answered at random. After each event it checks what must always hold.
namespace varendil::storm {

struct StormFolders {
    QString program;  // the program's own folder, the current directory at start
    QString chosen;   // where the dialogs' answers lie
};

class Storm {
public:
    Storm(std::uint64_t seed, platform::doubles::Doubles& d, StormFolders folders);
    ~Storm();
    Storm(const Storm&) = delete;
    Storm& operator=(const Storm&) = delete;

    // Puts the dialogs' candidate answers in place and starts the program.
    void start();
    // One random event; empty when every invariant holds, else what broke.
    QString step();
    // Ends the program's windows and starts it again, as a new run would.
    void restart() { restartAfterEnd(); }
    // Whether window positions are judged: a real window manager may move them.
    bool checkPlacement = true;
    // Whether the desktop's close command is among the events.
    bool desktopClose = true;

    std::uint64_t seed() const { return seed_; }
    int events() const { return events_; }
    int restarts() const { return restarts_; }
    std::size_t messagesSeen() const { return messagesSeen_; }
    std::size_t writesSeen() const { return writesSeen_; }
    std::size_t fileDialogsSeen() const { return fileDialogsSeen_; }
    // Times every loaded window was hidden, leaving the user nothing to reach.
    int stranded() const { return stranded_; }
    // The events so far, one line each, most recent last; safe from another thread.
    QStringList trail() const;

private:
    QString invariants();
    void answerDialogsAtRandom();
    void restartAfterEnd();
    QWidget* pickWindow();
    QPoint pickPoint(QWidget* window, QString& where);

    void mouseEvent(QWidget* window);
    void keyEvent(QWidget* window);
    void typeText(QWidget* window);
    void advanceTime();

    int below(int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(rng_)); }
    bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }
    void note(const QString& line);

    std::uint64_t seed_;
    std::mt19937_64 rng_;
    platform::doubles::Doubles& d_;
    StormFolders folders_;
    int events_ = 0;
    int restarts_ = 0;
    int stranded_ = 0;
    QStringList trail_;
    std::size_t messagesSeen_ = 0;
    std::size_t writesSeen_ = 0;
    std::size_t fileDialogsSeen_ = 0;
    mutable std::mutex trailMutex_;

    // Text typed into a window that keeps a document stays until the user was
    // asked, or it was saved.
    struct Typed {
        QPointer<QPlainTextEdit> box;
        QString text;
        std::size_t questionsBefore = 0;
        std::size_t writesBefore = 0;
    };
    std::vector<Typed> typed_;

    // Closes what would wait for a user in a loop of its own: a context menu,
    // or a dialog the program opened past the dialog services.
    void closeWaitingWindows();
    QTimer* closer_ = nullptr;
    QStringList bypassingDialogs_;
};

// Prints the seed and the trail and aborts when one event takes longer than the
// limit: a hang leaves the same account as any other failure.
class Watchdog {
public:
    Watchdog(const Storm& storm, std::chrono::seconds limit);
    ~Watchdog();
    void eventStarts();
    void eventEnds();
    // A crash or a sanitizer report prints the seed and the trail too.
    void reportCrashes();

private:
    const Storm& storm_;
    std::chrono::seconds limit_;
    std::atomic<std::int64_t> startedMs_{-1};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// Prints the seed and the trail, for a failure's report.
QString account(const Storm& storm, int lastLines = 200);

// The seeds the test runs, or those of VARENDIL_STORM_SEEDS (comma separated).
std::vector<std::uint64_t> stormSeeds();
// Events per seed: VARENDIL_STORM_EVENTS, else the given default.
int stormEvents(int fallback);

// Current resident memory of this process, in kilobytes.
long residentKilobytes();

}  // namespace varendil::storm
