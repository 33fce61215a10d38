/*
 * Answers the program's calls to the outside world from queues the tests fill, and records each
 * call in public members for the tests to inspect. Scripted doubles take the front of their queue
 * and fall back to cancel, or to Ok for message boxes, once it runs dry. The files double passes
 * work to the real disk service unless a fault is set. installDoubles builds every double, keeps
 * raw pointers to them in a Doubles bundle, then hands ownership to installServices.
 */
#include "testkit/doubles.h"

#include <QDir>
#include <QFileInfo>
#include <QRegion>
#include <QWidget>

namespace varendil::platform {

// Each table is indexed by the enum's integer value, and the empty first entries add nothing:
// OkCancel with no icon and SecondDefault gives "OkCancel+SecondDefault".
std::string describe(const MessageBoxStyle& style)
{
    static const char* const buttons[] = {"Ok", "OkCancel", "YesNoCancel", "YesNo", "CancelTryAgainContinue"};
    static const char* const icons[] = {"", "+Critical", "+Question", "+Exclamation", "+Information"};
    static const char* const defaults[] = {"", "+SecondDefault", "+ThirdDefault"};
    return std::string(buttons[int(style.buttons)]) + icons[int(style.icon)] +
           defaults[int(style.defaultButton)];
}

void PrintTo(const MessageBoxStyle& style, std::ostream* out)
{
    *out << describe(style);
}

// The names are indexed by the answer's integer value, as in describe.
void PrintTo(MessageBoxAnswer answer, std::ostream* out)
{
    static const char* const names[] = {"Ok", "Cancel", "Yes", "No", "TryAgain", "Continue"};
    *out << names[int(answer)];
}

}  // namespace varendil::platform

namespace varendil::platform::doubles {

// Every box is recorded, with its button labels, before it is answered; an exhausted script
// answers Ok.
MessageBoxAnswer ScriptedMessageBox::show(const QString& text, MessageBoxStyle style, const QString& title)
{
    shown.push_back({text, style, title, messageBoxButtonLabels(style.buttons)});
    if (answers.empty()) {
        return MessageBoxAnswer::Ok;
    }
    const MessageBoxAnswer answer = answers.front();
    answers.pop_front();
    return answer;
}

// Both open and saveAs come here, sharing one script. Every call is kept in opened, cancelled ones
// too. A nullopt entry is consumed and cancels, while an empty script cancels without consuming
// anything. On success the title is the last path component: "/tmp/a/diary.txt" gives "diary.txt".
bool ScriptedDialogs::file(CommonDialogState& state)
{
    opened.push_back(state);
    if (files.empty() || !files.front()) {
        if (!files.empty()) {
            files.pop_front();
        }
        return false;
    }
    const QString chosen = *files.front();
    files.pop_front();
    state.fileName = chosen;
    state.fileTitle = QFileInfo(chosen).fileName();
    return true;
}

// Follows the file script's rules but keeps no record of the state it was opened with.
bool ScriptedDialogs::color(CommonDialogState& state)
{
    if (colors.empty() || !colors.front()) {
        if (!colors.empty()) {
            colors.pop_front();
        }
        return false;
    }
    state.color = *colors.front();
    colors.pop_front();
    return true;
}

// Fonts and printers are scripted as confirm or cancel only; the state is left as it came.
bool ScriptedDialogs::font(CommonDialogState&)
{
    if (fonts.empty()) {
        return false;
    }
    const bool confirmed = fonts.front();
    fonts.pop_front();
    return confirmed;
}

bool ScriptedDialogs::printer(CommonDialogState&)
{
    if (printers.empty()) {
        return false;
    }
    const bool confirmed = printers.front();
    printers.pop_front();
    return confirmed;
}

// rndCalls counts every draw, scripted or generated; queued values are used before the seeded
// generator.
double ScriptedRandom::rnd()
{
    ++rndCalls;
    if (!values.empty()) {
        const double v = values.front();
        values.pop_front();
        return v;
    }
    return generator.next();
}

TempFolders::TempFolders(QString programFolder, QString installedFolder)
    : program(std::move(programFolder)), installed(std::move(installedFolder))
{
}

QString TempFolders::currentDirectory()
{
    return QDir::currentPath();
}

bool TempFolders::setCurrentDirectory(const QString& path)
{
    return QDir::setCurrent(path);
}

// The program folder is searched before the installed one, an empty folder is skipped, and only a
// regular file counts; an empty string means neither holds it.
QString TempFolders::findShippedFile(const QString& name)
{
    for (const QString& folder : {program, installed}) {
        if (folder.isEmpty()) {
            continue;
        }
        const QString path = QDir(folder).filePath(name);
        if (QFileInfo(path).isFile()) {
            return path;
        }
    }
    return QString();
}

// Settings are stored under one joined key, so section "a" and key "b" are looked up as "a/b".
QString MemorySettings::get(const QString& section, const QString& key, const QString& defaultValue)
{
    const auto it = values.find(section + QLatin1Char('/') + key);
    return it == values.end() ? defaultValue : it->second;
}

// The request is recorded and then applied as an elliptic mask over bounds.
void RecordingWindowShape::setEllipticRegion(QWidget* window, const QRect& bounds, const QRectF& outline)
{
    regions.emplace_back(window, bounds);
    outlines.push_back(outline);
    window->setMask(QRegion(bounds, QRegion::Ellipse));
}

// Every request lands in played, but playersStarted counts only changes of piece: playing "a",
// "a", "b" gives three entries and two starts.
void RecordingMusic::play(const QString& path)
{
    played.push_back(path);
    if (path != current) {
        current = path;
        ++playersStarted;
    }
}

// current is cleared before the callback runs, so the callback sees the player closed.
void RecordingMusic::closeAll()
{
    ++closeAllCalls;
    current.clear();
    if (onCloseAll) {
        onCloseAll();
    }
}

// The absolute path is noted before any fault applies, so failed writes are listed too. problem_
// is reset on each call, and NoPlaceForOldText is the only fault that sets it.
bool FaultyFiles::writeText(const QString& path, const ByteWriter& write)
{
    written.push_back(QFileInfo(path).absoluteFilePath());
    problem_ = WriteProblem::None;
    switch (fault) {
        case WriteFault::None:
            break;
        case WriteFault::ReadOnlyFile:
            // A read-only file blocks only an existing file; a new one is still written.
            if (QFileInfo::exists(path)) {
                return false;
            }
            break;
        case WriteFault::ReadOnlyFolder:
        case WriteFault::DiskFull:
            return false;
        case WriteFault::NoPlaceForOldText:
            problem_ = WriteProblem::NoPlaceForOldText;
            return false;
    }
    // With no fault, the real service writes and its problem is copied.
    const bool saved = real_->writeText(path, write);
    problem_ = real_->lastWriteProblem();
    return saved;
}

std::optional<QByteArray> FaultyFiles::readHead(const QString& path, qint64 maxBytes)
{
    // The hook runs before each read, letting a test change the file between a look and the read.
    if (beforeRead) {
        beforeRead(path);
    }
    return real_->readHead(path, maxBytes);
}

std::optional<QByteArray> FaultyFiles::readAll(const QString& path)
{
    if (beforeRead) {
        beforeRead(path);
    }
    return real_->readAll(path);
}

Doubles installDoubles(const QString& programFolder, const QString& installedFolder)
{
    Services s = qtServices();
    auto scheduler = std::make_unique<VirtualScheduler>();
    auto messageBox = std::make_unique<ScriptedMessageBox>();
    auto dialogs = std::make_unique<ScriptedDialogs>();
    auto random = std::make_unique<ScriptedRandom>();
    auto clock = std::make_unique<FixedClock>();
    auto folders = std::make_unique<TempFolders>(programFolder, installedFolder);
    auto settings = std::make_unique<MemorySettings>();
    auto shell = std::make_unique<RecordingShell>();
    auto music = std::make_unique<RecordingMusic>();
    auto printer = std::make_unique<RecordingPrinter>();
    auto windowShape = std::make_unique<RecordingWindowShape>();
    auto screen = std::make_unique<FixedScreen>();
    auto program = std::make_unique<RecordingProgram>();
    auto files = std::make_unique<FaultyFiles>(std::move(s.files));
    // Raw pointers are taken before the moves; moving a unique_ptr keeps the object at the same
    // address.
    Doubles d{scheduler.get(),   messageBox.get(), dialogs.get(), random.get(), clock.get(),
              folders.get(),     settings.get(),   shell.get(),   music.get(),  printer.get(),
              windowShape.get(), screen.get(),     program.get(), files.get()};
    s.scheduler = std::move(scheduler);
    s.messageBox = std::move(messageBox);
    s.dialogs = std::move(dialogs);
    s.random = std::move(random);
    s.clock = std::move(clock);
    s.folders = std::move(folders);
    s.settings = std::move(settings);
    s.shell = std::move(shell);
    s.music = std::move(music);
    s.printer = std::move(printer);
    s.windowShape = std::move(windowShape);
    s.screen = std::move(screen);
    s.program = std::move(program);
    s.files = std::move(files);
    installServices(std::move(s));
    return d;
}

namespace {
// Drops only the three offscreen platform warnings and passes every other message to Qt's default
// output.
void dropRaiseWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("does not support raise()")) ||
        message.contains(QLatin1String("does not support propagateSizeHints()")) ||
        message.contains(QLatin1String("does not support setting window masks"))) {
        return;
    }
    qt_message_output(type, context, message);
}
}  // namespace

void quietOffscreenMessages()
{
    qInstallMessageHandler(dropRaiseWarnings);
}

}  // namespace varendil::platform::doubles
