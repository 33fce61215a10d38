#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/old_random.h"
#include "platform/services.h"
#include "testkit/virtual_scheduler.h"

namespace varendil::platform {
// The style as a test reports it, e.g. "OkCancel+SecondDefault".
std::string describe(const MessageBoxStyle& style);
void PrintTo(const MessageBoxStyle& style, std::ostream* out);
void PrintTo(MessageBoxAnswer answer, std::ostream* out);
}  // namespace varendil::platform

// Stand-ins for the outside world, for tests and benchmarks: each records what
// the program asked of it and answers from a script.
namespace varendil::platform::doubles {

class ScriptedMessageBox final : public MessageBoxService {
public:
    struct Shown {
        QString text;
        MessageBoxStyle style;
        QString title;
        // The labels the box would give its buttons, for styles without stock ones.
        QStringList buttons;
    };
    MessageBoxAnswer show(const QString& text, MessageBoxStyle style, const QString& title) override;
    std::vector<Shown> shown;
    std::deque<MessageBoxAnswer> answers;  // empty: OK
};

class ScriptedDialogs final : public DialogService {
public:
    // A file path to confirm, or nullopt to cancel. An empty script cancels.
    std::deque<std::optional<QString>> files;
    std::deque<std::optional<OleColor>> colors;
    std::deque<bool> fonts;
    std::deque<bool> printers;
    // The state each file dialog was opened with.
    std::vector<CommonDialogState> opened;

    bool open(CommonDialogState& state) override { return file(state); }
    bool saveAs(CommonDialogState& state) override { return file(state); }
    bool color(CommonDialogState& state) override;
    bool font(CommonDialogState& state) override;
    bool printer(CommonDialogState& state) override;

private:
    bool file(CommonDialogState& state);
};

class ScriptedRandom final : public RandomService {
public:
    void randomize() override { ++randomizeCalls; }
    double rnd() override;
    int randomizeCalls = 0;
    int rndCalls = 0;
    std::deque<double> values;  // used first; then the seeded generator
    OldRandom generator;
};

class FixedClock final : public ClockService {
public:
    QString dateText() override { return date; }
    QString timeText() override { return time; }
    QString date = QStringLiteral("12/12/2026");
    QString time = QStringLiteral("18:21:29");
};

class TempFolders final : public FolderService {
public:
    explicit TempFolders(QString programFolder, QString installedFolder = QString());
    QString programFolder() override { return program; }
    QString currentDirectory() override;
    bool setCurrentDirectory(const QString& path) override;
    QString findShippedFile(const QString& name) override;
    QString program;
    QString installed;
};

class MemorySettings final : public SettingsService {
public:
    QString get(const QString& section, const QString& key, const QString& defaultValue) override;
    std::map<QString, QString> values;  // "section/key"
};

class RecordingShell final : public ShellService {
public:
    bool open(const QString& target) override
    {
        opened.push_back(target);
        return true;
    }
    std::vector<QString> opened;
};

// Keeps to the real player's rules: one player at most, and asking again for
// the piece it already holds starts no second one.
class RecordingMusic final : public MusicService {
public:
    void play(const QString& path) override;
    void closeAll() override;
    std::vector<QString> played;
    int closeAllCalls = 0;
    QString current;  // the piece the one player holds; empty when closed
    int playersStarted = 0;
    // Called at each closeAll, for tests that look at the program at that moment.
    std::function<void()> onCloseAll;
};

class RecordingPrinter final : public PrinterService {
public:
    void printText(const QString& text, const QFont&) override { printed.push_back(text); }
    std::vector<QString> printed;
};

// Records each request and also clips the window, as the real service does,
// so tests can ask the window's own mask.
class RecordingWindowShape final : public WindowShapeService {
public:
    void setEllipticRegion(QWidget* window, const QRect& bounds, const QRectF& outline) override;
    std::vector<std::pair<QWidget*, QRect>> regions;
    // The outline each window drew along its edge, an empty box for none.
    std::vector<QRectF> outlines;
};

class FixedScreen final : public ScreenService {
public:
    int widthTwips() override { return width; }
    int heightTwips() override { return height; }
    QRect availableArea() override { return available; }
    int width = 1920 * kTwipsPerPixel;
    int height = 1080 * kTwipsPerPixel;
    QRect available{0, 0, 1920, 1080};
};

class RecordingProgram final : public ProgramService {
public:
    void quit() override { ++quitCalls; }
    int quitCalls = 0;
};

// The real files on disk, with the faults root never meets there: a read-only
// file or folder, a full disk, where the write fails part way and the old file
// stays whole, and a save in place with nowhere to keep the old text. Every
// write asked for is noted with its absolute path. A
// step before each read lets a test change the disk between the program's look
// at a file and its read, as another program may.
enum class WriteFault { None, ReadOnlyFile, ReadOnlyFolder, DiskFull, NoPlaceForOldText };

class FaultyFiles final : public FileService {
public:
    explicit FaultyFiles(std::unique_ptr<FileService> real) : real_(std::move(real)) {}
    using FileService::writeText;
    bool writeText(const QString& path, const ByteWriter& write) override;
    WriteProblem lastWriteProblem() override { return problem_; }
    std::optional<FileIdentity> identity(const QString& path) override { return real_->identity(path); }
    std::optional<QByteArray> readHead(const QString& path, qint64 maxBytes) override;
    std::optional<QByteArray> readAll(const QString& path) override;
    bool isNormalFile(const QString& path) override { return real_->isNormalFile(path); }
    WriteFault fault = WriteFault::None;
    std::vector<QString> written;
    std::function<void(const QString& path)> beforeRead;

private:
    std::unique_ptr<FileService> real_;
    WriteProblem problem_ = WriteProblem::None;
};

// Every service replaced by its double, files on the real disk below the given folder.
struct Doubles {
    VirtualScheduler* scheduler;
    ScriptedMessageBox* messageBox;
    ScriptedDialogs* dialogs;
    ScriptedRandom* random;
    FixedClock* clock;
    TempFolders* folders;
    MemorySettings* settings;
    RecordingShell* shell;
    RecordingMusic* music;
    RecordingPrinter* printer;
    RecordingWindowShape* windowShape;
    FixedScreen* screen;
    RecordingProgram* program;
    FaultyFiles* files;
};
Doubles installDoubles(const QString& programFolder, const QString& installedFolder = QString());

// The offscreen platform cannot stack or clip windows and says so every time;
// runs of tests and benchmarks drop those messages.
void quietOffscreenMessages();

}  // namespace varendil::platform::doubles
