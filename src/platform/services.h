#pragma once

#include <QByteArray>
#include <QFont>
#include <QIODevice>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "platform/safe_save.h"

#include "platform/geometry.h"
#include "platform/scheduler.h"

class QWidget;

namespace varendil::platform {

// The old message box's look: its set of buttons, its icon and the button
// Enter presses.
enum class MessageBoxButtons { Ok, OkCancel, YesNoCancel, YesNo, CancelTryAgainContinue };
enum class MessageBoxIcon { None, Critical, Question, Exclamation, Information };
enum class MessageBoxDefault { First, Second, Third };
struct MessageBoxStyle {
    MessageBoxButtons buttons = MessageBoxButtons::Ok;
    MessageBoxIcon icon = MessageBoxIcon::None;
    MessageBoxDefault defaultButton = MessageBoxDefault::First;
    bool operator==(const MessageBoxStyle&) const = default;
};
// The button the user answered with.
enum class MessageBoxAnswer { Ok, Cancel, Yes, No, TryAgain, Continue };

// Styles without stock buttons on this desktop get labels of the program's own,
// in the language it shows: the query answers true for Spanish (the default).
void setSpanishButtonsQuery(bool (*query)());
// The labels of a style's buttons in their order, or none for stock buttons.
QStringList messageBoxButtonLabels(MessageBoxButtons buttons);

class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    // An empty title shows the program's title.
    virtual MessageBoxAnswer show(const QString& text, MessageBoxStyle style, const QString& title) = 0;
};

// What one common dialog control holds between uses.
struct CommonDialogState {
    // The dialogs' flags, added together into flags; each dialog reads its own.
    enum Flag : long {
        // The file dialogs.
        HideReadOnly = 0x4,
        NoChangeDir = 0x8,
        ExtensionDifferent = 0x400,
        PathMustExist = 0x800,
        FileMustExist = 0x1000,
        ShareAware = 0x4000,
        Explorer = 0x80000,
        LongNames = 0x200000,
        // The colour dialog.
        StartOnColor = 0x1,
        // The font dialog.
        ScreenAndPrinterFonts = 0x3,
        FontEffects = 0x100,
        // The printer dialog.
        NoPageRange = 0x8,
        CopiesByDriver = 0x40000,
        HidePrintToFile = 0x100000,
    };

    QString fileName;
    QString fileTitle;
    QString filter;
    QString dialogTitle;
    QString initDir;
    long flags = 0;
    bool cancelError = false;
    OleColor color = 0;
    QString fontName;
    double fontSize = 0;
    bool fontBold = false;
    bool fontItalic = false;
    bool fontStrikethru = false;
    bool fontUnderline = false;
};

// The system's dialogs. Each returns true when the user confirmed, having set
// the state's result properties; false on cancel, with the state untouched.
class DialogService {
public:
    virtual ~DialogService() = default;
    virtual bool open(CommonDialogState& state) = 0;
    virtual bool saveAs(CommonDialogState& state) = 0;
    virtual bool color(CommonDialogState& state) = 0;
    virtual bool font(CommonDialogState& state) = 0;
    virtual bool printer(CommonDialogState& state) = 0;
};

class RandomService {
public:
    virtual ~RandomService() = default;
    virtual void randomize() = 0;
    // Uniform in [0, 1).
    virtual double rnd() = 0;
};

class ClockService {
public:
    virtual ~ClockService() = default;
    virtual QString dateText() = 0;
    virtual QString timeText() = 0;
};

// The folder the program treats as its own, and the current directory that bare
// file names resolve against.
class FolderService {
public:
    virtual ~FolderService() = default;
    virtual QString programFolder() = 0;
    virtual QString currentDirectory() = 0;
    virtual bool setCurrentDirectory(const QString& path) = 0;
    // A file the program ships (stories, companion document, music): the user's
    // copy in the program's folder first, then the installed one; empty if none.
    virtual QString findShippedFile(const QString& name) = 0;
};

// What tells one state of a file on the disk from another: a file replaced,
// lengthened or written since has another.
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNanoseconds = 0;
    bool operator==(const FileIdentity&) const = default;
};

// Why the last write failed, where the user can be told more than that it did.
enum class WriteProblem { None, NoPlaceForOldText };

class FileService {
public:
    virtual ~FileService() = default;
    // Creates the file or saves over it, so that it ends holding its old text or
    // the new one, whole, with its owner, group, mode and attributes; what
    // `write` gives is the new text. False on any failure.
    virtual bool writeText(const QString& path, const ByteWriter& write) = 0;
    // The same for bytes at hand.
    bool writeText(const QString& path, const QByteArray& bytes);
    virtual WriteProblem lastWriteProblem() = 0;
    // The identity of the file a path names, following links; nothing when there is none.
    virtual std::optional<FileIdentity> identity(const QString& path) = 0;
    // Reads first put back the old text a save written in place left aside when
    // it was cut short (the program killed part way).
    // At most maxBytes from the start of a normal file; nothing on failure.
    virtual std::optional<QByteArray> readHead(const QString& path, qint64 maxBytes) = 0;
    virtual std::optional<QByteArray> readAll(const QString& path) = 0;
    virtual bool isNormalFile(const QString& path) = 0;
};

class SettingsService {
public:
    virtual ~SettingsService() = default;
    virtual QString get(const QString& section, const QString& key, const QString& defaultValue) = 0;
};

class ShellService {
public:
    virtual ~ShellService() = default;
    // Opens a document or address with the desktop's handler; never a command line.
    virtual bool open(const QString& target) = 0;
};

class MusicService {
public:
    virtual ~MusicService() = default;
    virtual void play(const QString& path) = 0;
    virtual void closeAll() = 0;
};

class PrinterService {
public:
    virtual ~PrinterService() = default;
    virtual void printText(const QString& text, const QFont& font) = 0;
};

class WindowShapeService {
public:
    virtual ~WindowShapeService() = default;
    // Clips the window to the ellipse bounded by the rectangle (pixels). A
    // window that draws an oval outline along its edge gives the box of the
    // outline's outer edge, or an empty box.
    virtual void setEllipticRegion(QWidget* window, const QRect& bounds, const QRectF& outline) = 0;
};

class ScreenService {
public:
    virtual ~ScreenService() = default;
    virtual int widthTwips() = 0;
    virtual int heightTwips() = 0;
    // The part of the screen windows may take, without the desktop's panels,
    // in the program's pixels.
    virtual QRect availableArea() = 0;
};

// Ends the run: the event loop's quit in the program, a flag in tests.
class ProgramService {
public:
    virtual ~ProgramService() = default;
    virtual void quit() = 0;
};

// Qt's own texts (standard buttons, the file dialogs) in the program's language.
class TranslationService {
public:
    virtual ~TranslationService() = default;
    // A locale name, "es" or "pt_BR"; the language in use again changes nothing.
    virtual void useLanguage(const QString& locale) = 0;
};

struct Services {
    std::unique_ptr<Scheduler> scheduler;
    std::unique_ptr<MessageBoxService> messageBox;
    std::unique_ptr<DialogService> dialogs;
    std::unique_ptr<RandomService> random;
    std::unique_ptr<ClockService> clock;
    std::unique_ptr<FolderService> folders;
    std::unique_ptr<FileService> files;
    std::unique_ptr<SettingsService> settings;
    std::unique_ptr<ShellService> shell;
    std::unique_ptr<MusicService> music;
    std::unique_ptr<PrinterService> printer;
    std::unique_ptr<WindowShapeService> windowShape;
    std::unique_ptr<ScreenService> screen;
    std::unique_ptr<ProgramService> program;
    std::unique_ptr<TranslationService> translations;
};

Services& services();
// Replaces every service at once; the previous ones are destroyed.
void installServices(Services replacement);
// The real implementations, on Qt.
Services qtServices();
// The executable's folder when its user can write there, else a folder named
// after the program in the user's documents, created on first use.
QString programFolderFor(const QString& executableFolder);
// The real folders of a program whose executable lies in the given folder.
std::unique_ptr<FolderService> qtFolders(const QString& executableFolder);

// The old runtime's helpers, as the windows call them.
void randomize();
double rnd();
// Rounds down, as the old Int did, negative values included.
int floorToInt(double value);

}  // namespace varendil::platform
