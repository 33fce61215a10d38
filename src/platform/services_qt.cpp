/*
 * Implements each service on Qt and POSIX calls, and qtServices() assembles them into one Services
 * set. Message boxes map the program's styles onto stock buttons or, for the style with its own
 * labels, onto custom buttons read back by position. Files are saved through saveFileSafely and
 * read only after any interrupted in-place save is put back, through descriptors checked to be
 * normal files. qtServices() also switches native dialogs off for the whole application, so
 * dialogs built afterwards are Qt's own.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QApplication>
#include <QColorDialog>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRegion>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTranslator>
#include <QUrl>
#include <map>

#include "platform/devices.h"
#include "platform/dialog_filter.h"
#include "platform/file_dialog.h"
#include "platform/music_qt.h"
#include "platform/old_random.h"
#include "platform/qt_translations.h"
#include "platform/safe_save.h"
#include "platform/scheduler.h"
#include "platform/services.h"
#include "platform/title_bar.h"
#include "platform/window_shape.h"

namespace varendil::platform {

namespace {

// The application object carries the program's name; the toolkit only borrows it.
QString programTitle()
{
    return QCoreApplication::applicationName();
}

class QtMessageBox final : public MessageBoxService {
    // Ok and CancelTryAgainContinue both fall through to a lone Ok; show() never asks for the
    // latter here, because that style always has labels of its own and takes the other path.
    static QList<QMessageBox::StandardButton> stockButtons(MessageBoxButtons buttons)
    {
        switch (buttons) {
            case MessageBoxButtons::OkCancel:
                return {QMessageBox::Ok, QMessageBox::Cancel};
            case MessageBoxButtons::YesNoCancel:
                return {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
            case MessageBoxButtons::YesNo:
                return {QMessageBox::Yes, QMessageBox::No};
            case MessageBoxButtons::Ok:
            case MessageBoxButtons::CancelTryAgainContinue:
                break;
        }
        return {QMessageBox::Ok};
    }

    static QMessageBox::Icon icon(MessageBoxIcon icon)
    {
        // Exclamation maps to Qt's Warning; None gives no icon.
        switch (icon) {
            case MessageBoxIcon::Critical:
                return QMessageBox::Critical;
            case MessageBoxIcon::Question:
                return QMessageBox::Question;
            case MessageBoxIcon::Exclamation:
                return QMessageBox::Warning;
            case MessageBoxIcon::Information:
                return QMessageBox::Information;
            case MessageBoxIcon::None:
                break;
        }
        return QMessageBox::NoIcon;
    }

public:
    MessageBoxAnswer show(const QString& text, MessageBoxStyle style, const QString& title) override
    {
        QMessageBox box;
        box.setWindowTitle(title.isEmpty() ? programTitle() : title);
        box.setText(text);
        // A non-empty list chooses the own-label path; an empty one means stock buttons.
        const QStringList ownLabels = messageBoxButtonLabels(style.buttons);
        // The buttons in the order the old styles list them.
        QList<QAbstractButton*> buttons;
        if (!ownLabels.isEmpty()) {
            // One role for all three keeps them in the old order, left to right.
            for (const QString& label : ownLabels) {
                buttons.append(box.addButton(label, QMessageBox::ActionRole));
            }
            // The first own button, Cancel, becomes both default and escape, so Enter and Escape
            // both cancel unless the style's default index below moves Enter elsewhere.
            box.setDefaultButton(static_cast<QPushButton*>(buttons[0]));
            box.setEscapeButton(buttons[0]);
        } else {
            const QList<QMessageBox::StandardButton> stock = stockButtons(style.buttons);
            // Stock buttons are added as one combined set of flags.
            QMessageBox::StandardButtons all;
            for (const QMessageBox::StandardButton b : stock) {
                all |= b;
            }
            box.setStandardButtons(all);
            // Buttons are read back in the style's order, not the order the box lays them out, so
            // the default index counts in the old order.
            for (const QMessageBox::StandardButton b : stock) {
                buttons.append(box.button(b));
            }
        }
        // First, Second and Third give indexes 0 to 2. YesNoCancel with Second makes No the
        // default; Third on a two-button style is out of range and leaves the default as it was.
        const auto defaultIndex = qsizetype(style.defaultButton);
        if (defaultIndex < buttons.size()) {
            box.setDefaultButton(qobject_cast<QPushButton*>(buttons[defaultIndex]));
        }
        box.setIcon(icon(style.icon));
        keepTitleWhole(box);
        const int answer = box.exec();
        if (!ownLabels.isEmpty()) {
            // Own buttons are recognised by position: index 1 is TryAgain and 2 is Continue, while
            // 0 or a button not found reads as Cancel.
            const qsizetype which = buttons.indexOf(box.clickedButton());
            return which == 1   ? MessageBoxAnswer::TryAgain
                   : which == 2 ? MessageBoxAnswer::Continue
                                : MessageBoxAnswer::Cancel;
        }
        // Any other return, Ok included, reads as Ok.
        switch (answer) {
            case QMessageBox::Cancel:
                return MessageBoxAnswer::Cancel;
            case QMessageBox::Yes:
                return MessageBoxAnswer::Yes;
            case QMessageBox::No:
                return MessageBoxAnswer::No;
            default:
                return MessageBoxAnswer::Ok;
        }
    }
};

class QtDialogs final : public DialogService {
public:
    // Both file dialogs share fileDialog and differ only in accept mode.
    bool open(CommonDialogState& state) override { return fileDialog(state, QFileDialog::AcceptOpen); }
    bool saveAs(CommonDialogState& state) override { return fileDialog(state, QFileDialog::AcceptSave); }

    bool color(CommonDialogState& state) override
    {
        // Only with "start on the given colour" does the dialog open on it.
        const QColor chosen = QColorDialog::getColor(
            (state.flags & CommonDialogState::StartOnColor) ? toQColor(state.color) : QColor(Qt::black),
            nullptr, QString(), QColorDialog::DontUseNativeDialog);
        // An invalid colour means the dialog was cancelled, so state is left untouched.
        if (!chosen.isValid()) {
            return false;
        }
        // Red goes in the low byte, then green, then blue: pure red (255, 0, 0) gives 0x0000FF.
        state.color =
            OleColor(chosen.red()) | (OleColor(chosen.green()) << 8) | (OleColor(chosen.blue()) << 16);
        return true;
    }

    bool font(CommonDialogState& state) override
    {
        QFont initial(state.fontName);
        // A size of zero or less keeps the font's default size.
        if (state.fontSize > 0) {
            initial.setPointSizeF(state.fontSize);
        }
        initial.setBold(state.fontBold);
        initial.setItalic(state.fontItalic);
        initial.setStrikeOut(state.fontStrikethru);
        initial.setUnderline(state.fontUnderline);
        bool ok = false;
        const QFont chosen =
            QFontDialog::getFont(&ok, initial, nullptr, QString(), QFontDialog::DontUseNativeDialog);
        // On cancel, ok stays false and none of the font fields are written.
        if (!ok) {
            return false;
        }
        state.fontName = chosen.family();
        state.fontSize = chosen.pointSizeF();
        state.fontBold = chosen.bold();
        state.fontItalic = chosen.italic();
        state.fontStrikethru = chosen.strikeOut();
        state.fontUnderline = chosen.underline();
        return true;
    }

    bool printer(CommonDialogState& state) override
    {
        // With no devices object there is no printer dialog, and the call reports a cancel.
        Devices* printing = devices();
        return printing != nullptr && printing->choosePrinter(state);
    }

private:
    static bool fileDialog(CommonDialogState& state, QFileDialog::AcceptMode mode)
    {
        QFileDialog dialog;
        setUpFileDialog(dialog, state, mode);
        // A dialog accepted with no file selected still counts as a cancel.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return false;
        }
        const QString chosen = dialog.selectedFiles().constFirst();
        // fileName is the full path with native separators, and fileTitle is the name alone: a
        // chosen file b.txt in any folder gives the title b.txt.
        state.fileName = QDir::toNativeSeparators(chosen);
        state.fileTitle = QFileInfo(chosen).fileName();
        return true;
    }
};

class QtRandom final : public RandomService {
public:
    void randomize() override
    {
        const QTime now = QTime::currentTime();
        // Seeds from the seconds since midnight, with milliseconds kept as a fraction:
        // 13:00:00.250 gives 46800.25.
        generator_.randomize(now.msecsSinceStartOfDay() / 1000.0);
    }
    double rnd() override { return generator_.next(); }

private:
    OldRandom generator_;
};

class QtClock final : public ClockService {
public:
    QString dateText() override
    {
        // Both languages write day, month and year in that order; the system's own
        // locale (often English or C here) would print a month name in English.
        return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    }
    // Uses a 24-hour clock with seconds, independent of the system locale.
    QString timeText() override { return QTime::currentTime().toString(QStringLiteral("HH:mm:ss")); }
};

class QtFolders final : public FolderService {
public:
    explicit QtFolders(QString executableFolder) : executableFolder_(std::move(executableFolder)) {}
    QString programFolder() override
    {
        // Worked out on first call and kept, because programFolderFor may create a folder each
        // time it falls back.
        if (folder_.isEmpty()) {
            folder_ = programFolderFor(executableFolder_);
        }
        return folder_;
    }
    QString currentDirectory() override { return QDir::currentPath(); }
    bool setCurrentDirectory(const QString& path) override { return QDir::setCurrent(path); }
    QString findShippedFile(const QString& name) override
    {
        // A portable copy that its user may not write to keeps its own folder
        // elsewhere, and still has its files beside it.
        const QString installed =
            QDir(executableFolder_).absoluteFilePath(QStringLiteral("../share/varendil"));
        // Searches the program folder, then the executable's folder, then ../share/varendil beside
        // it, and the first normal file wins; when the program folder is the executable's folder,
        // the same folder is simply checked twice.
        for (const QString& folder : {programFolder(), executableFolder_, installed}) {
            const QString path = QDir(folder).filePath(name);
            if (QFileInfo(path).isFile()) {
                return path;
            }
        }
        return QString();
    }

private:
    QString executableFolder_;
    QString folder_;
};

// Only normal files are ever read. A pipe with no writer would hold the program
// for good, and a device gives bytes without end or sense. The check is made on
// the opened file, so nothing swapped in after a look at the name gets through.
int openNormalFile(const QString& path, int flags)
{
    if (path.isEmpty()) {
        return -1;
    }
    const QByteArray native = QFile::encodeName(path);
    // O_NONBLOCK stops open from waiting on a pipe that has no writer; the mode matters only when
    // the flags include O_CREAT.
    const int fd = ::open(native.constData(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        return -1;
    }
    struct stat status {};
    // Anything that is not a regular file is closed and refused with -1, the same result as a
    // failed open.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

std::optional<QByteArray> readOpened(const QString& path, qint64 maxBytes)
{
    // A negative maxBytes reads to the end; readHead clamps its own value to zero or more, so only
    // readAll reaches that case.
    const int fd = openNormalFile(path, O_RDONLY);
    if (fd < 0) {
        return std::nullopt;
    }
    QFile file;
    // AutoCloseHandle makes the QFile close the descriptor when it goes out of scope; if the QFile
    // cannot adopt it, the descriptor is closed here instead.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
    return maxBytes < 0 ? file.readAll() : file.read(maxBytes);
}

class QtFiles final : public FileService {
public:
    using FileService::writeText;
    bool writeText(const QString& path, const ByteWriter& write) override
    {
        // Each call overwrites the last problem, and only NoPlaceForOldText is recorded; a plain
        // failure leaves None.
        const SaveResult result = saveFileSafely(path, write, keptCopiesFolder());
        lastProblem_ =
            result == SaveResult::NoPlaceForOldText ? WriteProblem::NoPlaceForOldText : WriteProblem::None;
        return result == SaveResult::Saved;
    }
    WriteProblem lastWriteProblem() override { return lastProblem_; }
    std::optional<FileIdentity> identity(const QString& path) override
    {
        struct stat status {};
        // stat follows links, so the identity belongs to the target, and a missing file gives
        // nothing.
        if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0) {
            return std::nullopt;
        }
        constexpr qint64 kNanosecondsPerSecond = 1000000000;
        // The modification time is folded into nanoseconds: 3 s plus 5 ns gives 3000000005.
        return FileIdentity{quint64(status.st_dev), quint64(status.st_ino), qint64(status.st_size),
                            qint64(status.st_mtim.tv_sec) * kNanosecondsPerSecond + status.st_mtim.tv_nsec};
    }
    std::optional<QByteArray> readHead(const QString& path, qint64 maxBytes) override
    {
        // The result of recovery is not checked, so the file is read as it stands even when
        // restoring fails.
        recoverInterruptedSave(path, keptCopiesFolder());
        // A negative maximum becomes zero, which keeps readHead out of the read-to-end case.
        return readOpened(path, qMax<qint64>(maxBytes, 0));
    }
    std::optional<QByteArray> readAll(const QString& path) override
    {
        recoverInterruptedSave(path, keptCopiesFolder());
        return readOpened(path, -1);
    }
    bool isNormalFile(const QString& path) override
    {
        const QFileInfo info(path);
        // Unlike the reads, this looks only at the name through QFileInfo, which follows links, so
        // a link to a normal file counts.
        return !path.isEmpty() && info.isFile();
    }

private:
    WriteProblem lastProblem_ = WriteProblem::None;
};

class QtSettings final : public SettingsService {
public:
    QString get(const QString& section, const QString& key, const QString& defaultValue) override
    {
        // Builds a new QSettings for each lookup, keyed by the application's organisation and
        // name; the section becomes the group, and a missing key gives defaultValue.
        QSettings settings(QCoreApplication::organizationName(), QCoreApplication::applicationName());
        settings.beginGroup(section);
        return settings.value(key, defaultValue).toString();
    }
};

class QtShell final : public ShellService {
public:
    bool open(const QString& target) override
    {
        if (target.isEmpty()) {
            return false;
        }
        // A bare name is a document in the current directory; anything with a
        // scheme or a host-like shape is an address. Nothing is ever run.
        const QFileInfo local(QDir::current(), target);
        // An existing file or folder, relative to the current directory or given as an absolute
        // path, opens as a local file.
        if (local.exists()) {
            return QDesktopServices::openUrl(QUrl::fromLocalFile(local.absoluteFilePath()));
        }
        // Anything else goes to fromUserInput, which reads the text as a URL and guesses a scheme
        // when none is given.
        return QDesktopServices::openUrl(QUrl::fromUserInput(target));
    }
};

class QtPrinter final : public PrinterService {
public:
    void printText(const QString& text, const QFont& font) override
    {
        // With no devices object nothing is printed and nothing is reported.
        if (Devices* printing = devices()) {
            printing->printText(text, font);
        }
    }
};

class QtScreen final : public ScreenService {
public:
    // Twips come from the primary screen's full size, panels included.
    int widthTwips() override { return pixelsToTwips(size().width()); }
    int heightTwips() override { return pixelsToTwips(size().height()); }
    QRect availableArea() override
    {
        const QScreen* screen = QGuiApplication::primaryScreen();
        // With no screen, the available area falls back to the full size, which is itself the
        // fixed 1024 by 768.
        return screen ? screen->availableGeometry() : QRect(QPoint(0, 0), size());
    }

private:
    static QSize size()
    {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? screen->geometry().size() : QSize(1024, 768);
    }
};

class QtProgram final : public ProgramService {
public:
    // exit(0) asks the event loop to end once control returns to it; code after quit() still runs.
    void quit() override { QCoreApplication::exit(0); }
};

class QtTranslations final : public TranslationService {
public:
    void useLanguage(const QString& locale) override
    {
        // Asking for the same locale twice does nothing, even when the first attempt found no
        // translation, because current_ is updated before loading.
        if (locale == current_) {
            return;
        }
        if (installed_) {
            // The previous translator is removed before switching but stays loaded in loaded_ for
            // reuse.
            QCoreApplication::removeTranslator(installed_);
            installed_ = nullptr;
        }
        current_ = locale;
        // QLocale's default follows the program's language whether or not Qt's texts are found.
        QLocale::setDefault(QLocale(locale));
        // Translators are loaded once per locale and reused, so switching back costs nothing. A
        // locale with no translation leaves a null entry, which is tried again the next time that
        // locale is chosen after another.
        std::unique_ptr<QTranslator>& translator = loaded_[locale];
        if (!translator) {
            translator = qtTranslations(locale);
            if (!translator) {
                // Without the package the buttons stay in English; nothing else depends on it.
                return;
            }
        }
        // installed_ is set only when installation succeeds, so removeTranslator is only ever
        // handed a translator Qt accepted.
        if (QCoreApplication::installTranslator(translator.get())) {
            installed_ = translator.get();
        }
    }

private:
    // Starts empty, so any non-empty locale passed on the first call is loaded.
    QString current_;
    QTranslator* installed_ = nullptr;
    std::map<QString, std::unique_ptr<QTranslator>> loaded_;
};

}  // namespace

QString programFolderFor(const QString& executableFolder)
{
    // An installed copy lives where its user cannot write, and every stamp saved
    // there would be lost; such users get a folder of their own instead.
    const QFileInfo exe(executableFolder);
    // A missing or read-only folder sends the program to a folder in the documents location, or in
    // the home folder when no documents location is known.
    if (exe.isDir() && exe.isWritable()) {
        return executableFolder;
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString own = QDir(documents.isEmpty() ? QDir::homePath() : documents)
                            .filePath(QCoreApplication::applicationName());
    // The path is returned whether or not mkpath manages to create it.
    QDir().mkpath(own);
    return own;
}

std::unique_ptr<FolderService> qtFolders(const QString& executableFolder)
{
    return std::make_unique<QtFolders>(executableFolder);
}

Services qtServices()
{
    // Each call builds a fresh set of services; installServices() is what makes a set the global
    // one.
    Services s;
    s.scheduler = std::make_unique<QtScheduler>();
    s.messageBox = std::make_unique<QtMessageBox>();
    s.dialogs = std::make_unique<QtDialogs>();
    s.random = std::make_unique<QtRandom>();
    s.clock = std::make_unique<QtClock>();
    s.folders = qtFolders(QCoreApplication::applicationDirPath());
    s.files = std::make_unique<QtFiles>();
    s.settings = std::make_unique<QtSettings>();
    s.shell = std::make_unique<QtShell>();
    // Music gets a scheduler of its own, separate from s.scheduler, and a factory that builds a
    // player or gives null when there is no sound output.
    s.music =
        std::make_unique<QtMusic>(std::make_unique<QtScheduler>(), []() -> std::unique_ptr<PiecePlayer> {
            Devices* sound = devices();
            // Music that cannot be heard is not played: decoding it would cost
            // the welcome window's idle some 1 % of a processor.
            return sound && sound->hasSoundOutput() ? sound->makePiecePlayer() : nullptr;
        });
    s.printer = std::make_unique<QtPrinter>();
    s.windowShape = makeQtWindowShape();
    s.screen = std::make_unique<QtScreen>();
    s.program = std::make_unique<QtProgram>();
    s.translations = std::make_unique<QtTranslations>();
    // The desktop's own dialogs follow the system's language, not the program's.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    adoptEveryFileDialog();
    return s;
}

}  // namespace varendil::platform
