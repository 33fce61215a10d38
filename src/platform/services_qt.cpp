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
#include <QSaveFile>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTranslator>
#include <QUrl>
#include <cerrno>
#include <map>

#include "platform/devices.h"
#include "platform/dialog_filter.h"
#include "platform/file_dialog.h"
#include "platform/music_qt.h"
#include "platform/old_random.h"
#include "platform/qt_translations.h"
#include "platform/scheduler.h"
#include "platform/services.h"
#include "platform/title_bar.h"

namespace varendil::platform {

namespace {

// The application object carries the program's name; the toolkit only borrows it.
QString programTitle()
{
    return QCoreApplication::applicationName();
}

class QtMessageBox final : public MessageBoxService {
    // The buttons in the order the old styles list them.
    static QList<QAbstractButton*> orderedButtons(QMessageBox& box, int buttonStyle)
    {
        QList<QMessageBox::StandardButton> order;
        switch (buttonStyle) {
            case vbOKCancel:
                order = {QMessageBox::Ok, QMessageBox::Cancel};
                break;
            case vbYesNoCancel:
                order = {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
                break;
            case vbYesNo:
                order = {QMessageBox::Yes, QMessageBox::No};
                break;
            default:
                order = {QMessageBox::Ok};
                break;
        }
        QList<QAbstractButton*> buttons;
        for (const QMessageBox::StandardButton b : order) {
            buttons.append(box.button(b));
        }
        return buttons;
    }

public:
    int show(const QString& text, int style, const QString& title) override
    {
        QMessageBox box;
        box.setWindowTitle(title.isEmpty() ? programTitle() : title);
        box.setText(text);
        const QStringList ownLabels = messageBoxButtonLabels(style);
        QList<QAbstractButton*> ownButtons;
        if (ownLabels.size() == 3) {
            // One role for all three keeps them in the old order, left to right.
            for (const QString& label : ownLabels) {
                ownButtons.append(box.addButton(label, QMessageBox::ActionRole));
            }
            box.setDefaultButton(static_cast<QPushButton*>(ownButtons[0]));
            box.setEscapeButton(ownButtons[0]);
        }
        switch (ownLabels.isEmpty() ? style & kMsgBoxButtonsMask : -1) {
            case -1:
                break;
            case vbOKCancel:
                box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
                break;
            case vbYesNoCancel:
                box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
                break;
            case vbYesNo:
                box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
                break;
            default:
                box.setStandardButtons(QMessageBox::Ok);
                break;
        }
        // The default button: the first, second or third of the style's buttons.
        const QList<QAbstractButton*> buttons =
            ownButtons.isEmpty() ? orderedButtons(box, style & kMsgBoxButtonsMask) : ownButtons;
        const int defaultIndex = (style & 0x300) >> 8;
        if (defaultIndex < buttons.size()) {
            box.setDefaultButton(qobject_cast<QPushButton*>(buttons[defaultIndex]));
        }
        switch (style & kMsgBoxIconMask) {
            case vbCritical:
                box.setIcon(QMessageBox::Critical);
                break;
            case vbQuestion:
                box.setIcon(QMessageBox::Question);
                break;
            case vbExclamation:
                box.setIcon(QMessageBox::Warning);
                break;
            case vbInformation:
                box.setIcon(QMessageBox::Information);
                break;
            default:
                break;
        }
        keepTitleWhole(box);
        const int answer = box.exec();
        if (!ownButtons.isEmpty()) {
            const int which = int(ownButtons.indexOf(box.clickedButton()));
            return which == 1 ? vbTryAgain : which == 2 ? vbContinue : vbCancel;
        }
        switch (answer) {
            case QMessageBox::Cancel:
                return vbCancel;
            case QMessageBox::Yes:
                return vbYes;
            case QMessageBox::No:
                return vbNo;
            default:
                return vbOK;
        }
    }
};

class QtDialogs final : public DialogService {
public:
    bool open(CommonDialogState& state) override { return fileDialog(state, QFileDialog::AcceptOpen); }
    bool saveAs(CommonDialogState& state) override { return fileDialog(state, QFileDialog::AcceptSave); }

    bool color(CommonDialogState& state) override
    {
        // Only with "start on the given colour" (&H1) does the dialog open on it.
        const QColor chosen =
            QColorDialog::getColor((state.Flags & 0x1) ? toQColor(state.Color) : QColor(Qt::black), nullptr,
                                   QString(), QColorDialog::DontUseNativeDialog);
        if (!chosen.isValid()) {
            return false;
        }
        state.Color =
            OleColor(chosen.red()) | (OleColor(chosen.green()) << 8) | (OleColor(chosen.blue()) << 16);
        return true;
    }

    bool font(CommonDialogState& state) override
    {
        QFont initial(state.FontName);
        if (state.FontSize > 0) {
            initial.setPointSizeF(state.FontSize);
        }
        initial.setBold(state.FontBold);
        initial.setItalic(state.FontItalic);
        initial.setStrikeOut(state.FontStrikethru);
        initial.setUnderline(state.FontUnderline);
        bool ok = false;
        const QFont chosen =
            QFontDialog::getFont(&ok, initial, nullptr, QString(), QFontDialog::DontUseNativeDialog);
        if (!ok) {
            return false;
        }
        state.FontName = chosen.family();
        state.FontSize = chosen.pointSizeF();
        state.FontBold = chosen.bold();
        state.FontItalic = chosen.italic();
        state.FontStrikethru = chosen.strikeOut();
        state.FontUnderline = chosen.underline();
        return true;
    }

    bool printer(CommonDialogState& state) override
    {
        Devices* printing = devices();
        return printing != nullptr && printing->choosePrinter(state);
    }

private:
    static bool fileDialog(CommonDialogState& state, QFileDialog::AcceptMode mode)
    {
        QFileDialog dialog;
        setUpFileDialog(dialog, state, mode);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return false;
        }
        const QString chosen = dialog.selectedFiles().constFirst();
        state.FileName = QDir::toNativeSeparators(chosen);
        state.FileTitle = QFileInfo(chosen).fileName();
        return true;
    }
};

class QtRandom final : public RandomService {
public:
    void randomize() override
    {
        const QTime now = QTime::currentTime();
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
    QString timeText() override { return QTime::currentTime().toString(QStringLiteral("HH:mm:ss")); }
};

class QtFolders final : public FolderService {
public:
    QString programFolder() override
    {
        if (folder_.isEmpty()) {
            folder_ = chooseProgramFolder();
        }
        return folder_;
    }
    QString currentDirectory() override { return QDir::currentPath(); }
    bool setCurrentDirectory(const QString& path) override { return QDir::setCurrent(path); }
    QString findShippedFile(const QString& name) override
    {
        const QString own = QDir(programFolder()).filePath(name);
        if (QFileInfo(own).isFile()) {
            return own;
        }
        const QString installed = QDir(installedDataFolder()).filePath(name);
        return QFileInfo(installed).isFile() ? installed : QString();
    }

private:
    static QString installedDataFolder()
    {
        return QDir(QCoreApplication::applicationDirPath())
            .absoluteFilePath(QStringLiteral("../share/varendil"));
    }

    static QString chooseProgramFolder() { return programFolderFor(QCoreApplication::applicationDirPath()); }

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
    const int fd = ::open(native.constData(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        return -1;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

std::optional<QByteArray> readOpened(const QString& path, qint64 maxBytes)
{
    const int fd = openNormalFile(path, O_RDONLY);
    if (fd < 0) {
        return std::nullopt;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
    return maxBytes < 0 ? file.readAll() : file.read(maxBytes);
}

// A folder that takes no new files for want of permission. The atomic save
// needs a new file beside the document; only this refusal lets a save write
// the document in place instead.
bool folderRefusesNewFiles(const QString& path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    return ::faccessat(AT_FDCWD, folder.constData(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
}

// Empties the existing normal file and writes the bytes into it. Unlike the
// atomic save, a failure part way leaves the file short; it is still reported.
bool writeInPlace(const QString& path, const QByteArray& bytes)
{
    const int fd = openNormalFile(path, O_WRONLY);
    if (fd < 0) {
        return false;
    }
    bool written = ::ftruncate(fd, 0) == 0;
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (written && left > 0) {
        const ssize_t n = ::write(fd, data, std::size_t(left));
        if (n > 0) {
            data += n;
            left -= n;
        } else {
            written = n < 0 && errno == EINTR;
        }
    }
    written = ::fsync(fd) == 0 && written;
    return ::close(fd) == 0 && written;
}

class QtFiles final : public FileService {
public:
    bool writeText(const QString& path, const QByteArray& bytes) override
    {
        // A link is followed only to a normal file: one that points nowhere
        // would create its target wherever that is, and one to a device or a
        // pipe is no file to keep a save in.
        const QFileInfo info(path);
        if (info.isSymLink() && !info.isFile()) {
            return false;
        }
        // Written beside the old file and renamed over it: a failed save leaves
        // the old file whole, and a name that is a pipe or device is replaced
        // rather than opened (opening a pipe waits for a reader forever).
        QSaveFile file(path);
        file.setDirectWriteFallback(false);
        if (!file.open(QIODevice::WriteOnly)) {
            return folderRefusesNewFiles(path) && writeInPlace(path, bytes);
        }
        if (file.write(bytes) != bytes.size()) {
            file.cancelWriting();
            file.commit();
            return false;
        }
        return file.commit();
    }
    std::optional<QByteArray> readHead(const QString& path, qint64 maxBytes) override
    {
        return readOpened(path, qMax<qint64>(maxBytes, 0));
    }
    std::optional<QByteArray> readAll(const QString& path) override { return readOpened(path, -1); }
    bool isNormalFile(const QString& path) override
    {
        const QFileInfo info(path);
        return !path.isEmpty() && info.isFile();
    }
};

class QtSettings final : public SettingsService {
public:
    QString get(const QString& section, const QString& key, const QString& defaultValue) override
    {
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
        if (local.exists()) {
            return QDesktopServices::openUrl(QUrl::fromLocalFile(local.absoluteFilePath()));
        }
        return QDesktopServices::openUrl(QUrl::fromUserInput(target));
    }
};

class QtPrinter final : public PrinterService {
public:
    void printText(const QString& text, const QFont& font) override
    {
        if (Devices* printing = devices()) {
            printing->printText(text, font);
        }
    }
};

class QtWindowShape final : public WindowShapeService {
public:
    void setEllipticRegion(QWidget* window, const QRect& bounds) override
    {
        window->setMask(QRegion(bounds, QRegion::Ellipse));
    }
};

class QtScreen final : public ScreenService {
public:
    int widthTwips() override { return pixelsToTwips(size().width()); }
    int heightTwips() override { return pixelsToTwips(size().height()); }
    QRect availableArea() override
    {
        const QScreen* screen = QGuiApplication::primaryScreen();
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
    void quit() override { QCoreApplication::exit(0); }
};

class QtTranslations final : public TranslationService {
public:
    void useLanguage(const QString& locale) override
    {
        if (locale == current_) {
            return;
        }
        if (installed_) {
            QCoreApplication::removeTranslator(installed_);
            installed_ = nullptr;
        }
        current_ = locale;
        QLocale::setDefault(QLocale(locale));
        std::unique_ptr<QTranslator>& translator = loaded_[locale];
        if (!translator) {
            translator = qtTranslations(locale);
            if (!translator) {
                // Without the package the buttons stay in English; nothing else depends on it.
                return;
            }
        }
        if (QCoreApplication::installTranslator(translator.get())) {
            installed_ = translator.get();
        }
    }

private:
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
    if (exe.isDir() && exe.isWritable()) {
        return executableFolder;
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString own = QDir(documents.isEmpty() ? QDir::homePath() : documents)
                            .filePath(QCoreApplication::applicationName());
    QDir().mkpath(own);
    return own;
}

Services qtServices()
{
    Services s;
    s.scheduler = std::make_unique<QtScheduler>();
    s.messageBox = std::make_unique<QtMessageBox>();
    s.dialogs = std::make_unique<QtDialogs>();
    s.random = std::make_unique<QtRandom>();
    s.clock = std::make_unique<QtClock>();
    s.folders = std::make_unique<QtFolders>();
    s.files = std::make_unique<QtFiles>();
    s.settings = std::make_unique<QtSettings>();
    s.shell = std::make_unique<QtShell>();
    s.music =
        std::make_unique<QtMusic>(std::make_unique<QtScheduler>(), []() -> std::unique_ptr<PiecePlayer> {
            Devices* sound = devices();
            return sound ? sound->makePiecePlayer() : nullptr;
        });
    s.printer = std::make_unique<QtPrinter>();
    s.windowShape = std::make_unique<QtWindowShape>();
    s.screen = std::make_unique<QtScreen>();
    s.program = std::make_unique<QtProgram>();
    s.translations = std::make_unique<QtTranslations>();
    // The desktop's own dialogs follow the system's language, not the program's.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    return s;
}

}  // namespace varendil::platform
