#include "platform/safe_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <optional>
#include <vector>

namespace varendil::platform {

namespace {

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

// Owns one open file descriptor.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    bool isOpen() const { return fd_ >= 0; }
    // Only a close that reports no error means the bytes were taken.
    bool close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// Counts what a writer gives, keeping none of it.
class ByteCounter final : public QIODevice {
public:
    ByteCounter() { open(QIODevice::WriteOnly); }
    qint64 count() const { return count_; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 length) override
    {
        count_ += length;
        return length;
    }

private:
    qint64 count_ = 0;
};

// True when every byte the writer gave reached the file, from where it stood.
bool writeInto(int fd, const ByteWriter& write)
{
    QFile file;
    if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
        return false;
    }
    const bool given = write(file);
    const bool flushed = file.flush();
    return given && flushed && file.error() == QFileDevice::NoError;
}

bool writeAll(int fd, const char* data, qint64 size, qint64 at)
{
    while (size > 0) {
        const ssize_t n = ::pwrite(fd, data, std::size_t(size), off_t(at));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        data += n;
        size -= n;
        at += n;
    }
    return true;
}

// The first `length` bytes of one file over the start of the other.
bool copyBytes(int from, int to, qint64 length)
{
    constexpr qint64 kChunk = 1 << 20;
    std::vector<char> buffer(std::size_t(std::min(kChunk, std::max<qint64>(length, 1))));
    qint64 done = 0;
    while (done < length) {
        const ssize_t n =
            ::pread(from, buffer.data(), std::size_t(std::min<qint64>(qint64(buffer.size()), length - done)),
                    off_t(done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0 || !writeAll(to, buffer.data(), n, done)) {
            return false;
        }
        done += n;
    }
    return true;
}

void syncFolder(const QString& folder)
{
    const int fd = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// A new file with a short name in the folder: a file whose own name is as long
// as names may be still leaves room for it. Its mode is the one a new file
// gets here, umask and default ACL applied.
int createIn(const QString& folder, QString& created)
{
    constexpr int kAttempts = 64;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const QString name = QStringLiteral(".vrd%1").arg(QRandomGenerator::global()->bounded(0x1000000), 6,
                                                          16, QLatin1Char('0'));
        const QString path = QDir(folder).filePath(name);
        const int fd = ::open(native(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            created = path;
            return fd;
        }
    }
    return -1;
}

std::vector<QByteArray> attributeNames(const QByteArray& path, int fd)
{
    std::vector<QByteArray> names;
    const ssize_t size = fd >= 0 ? ::flistxattr(fd, nullptr, 0) : ::listxattr(path.constData(), nullptr, 0);
    if (size <= 0) {
        return names;
    }
    QByteArray list(size, '\0');
    const ssize_t got = fd >= 0 ? ::flistxattr(fd, list.data(), std::size_t(size))
                                : ::listxattr(path.constData(), list.data(), std::size_t(size));
    for (const QByteArray& name : list.first(std::max<ssize_t>(got, 0)).split('\0')) {
        if (!name.isEmpty()) {
            names.push_back(name);
        }
    }
    return names;
}

// The old file's extended attributes, its ACL among them, and only those;
// false when one cannot be given to the new file.
bool copyAttributes(const QByteArray& oldPath, int to)
{
    const ssize_t listed = ::listxattr(oldPath.constData(), nullptr, 0);
    if (listed < 0 && errno != ENOTSUP) {
        return false;
    }
    const std::vector<QByteArray> names = attributeNames(oldPath, -1);
    for (const QByteArray& name : attributeNames(QByteArray(), to)) {
        if (std::find(names.begin(), names.end(), name) == names.end() &&
            ::fremovexattr(to, name.constData()) != 0) {
            return false;
        }
    }
    for (const QByteArray& name : names) {
        const ssize_t size = ::getxattr(oldPath.constData(), name.constData(), nullptr, 0);
        QByteArray value(std::max<ssize_t>(size, 0), '\0');
        if (size < 0 ||
            ::getxattr(oldPath.constData(), name.constData(), value.data(), std::size_t(size)) != size ||
            ::fsetxattr(to, name.constData(), value.constData(), std::size_t(size), 0) != 0) {
            return false;
        }
    }
    return true;
}

// Where an in-place save of the file keeps its old bytes: one name per file,
// found again from the file's own path.
QString keptCopyPath(const QString& path, const QString& keptFolder)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonical.isEmpty() || keptFolder.isEmpty()) {
        return QString();
    }
    const QByteArray key =
        QCryptographicHash::hash(native(canonical), QCryptographicHash::Sha256).toHex().left(32);
    return QDir(keptFolder).filePath(QString::fromLatin1(key) + QStringLiteral(".kept"));
}

// The old bytes, on the disk in a folder of the user's own, before the file is touched.
bool keepOldBytes(int fd, qint64 size, const QString& kept)
{
    const QString folder = QFileInfo(kept).absolutePath();
    if (!QDir().mkpath(folder)) {
        return false;
    }
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QString staged;
    Descriptor copy(createIn(folder, staged));
    if (!copy.isOpen()) {
        return false;
    }
    const bool stored = ::fchmod(copy.get(), S_IRUSR | S_IWUSR) == 0 && copyBytes(fd, copy.get(), size) &&
                        ::fsync(copy.get()) == 0 && copy.close() &&
                        ::rename(native(staged).constData(), native(kept).constData()) == 0;
    if (!stored) {
        ::unlink(native(staged).constData());
        return false;
    }
    syncFolder(folder);
    return true;
}

// The kept bytes back over the file's, and the file cut to their length.
bool putBack(const QString& kept, int fd)
{
    Descriptor copy(::open(native(kept).constData(), O_RDONLY | O_CLOEXEC));
    struct stat status {};
    return copy.isOpen() && ::fstat(copy.get(), &status) == 0 && copyBytes(copy.get(), fd, status.st_size) &&
           ::ftruncate(fd, status.st_size) == 0 && ::fsync(fd) == 0;
}

// Room for the new length before a byte changes: a full disk then fails with
// the old bytes as they were.
bool reserve(int fd, qint64 oldSize, qint64 newSize)
{
    if (newSize <= 0 || ::posix_fallocate(fd, 0, off_t(newSize)) == 0) {
        return true;
    }
    // A reservation cut short may have lengthened the file.
    [[maybe_unused]] const int restored = ::ftruncate(fd, off_t(oldSize));
    return false;
}

SaveResult writeInPlace(const QString& target, const ByteWriter& write, const QString& keptFolder)
{
    Descriptor file(::open(native(target).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (!file.isOpen() || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return SaveResult::Failed;
    }
    ByteCounter counter;
    if (!write(counter)) {
        return SaveResult::Failed;
    }
    const QString kept = keptCopyPath(target, keptFolder);
    if (kept.isEmpty() || !keepOldBytes(file.get(), status.st_size, kept)) {
        return SaveResult::NoPlaceForOldText;
    }
    if (!reserve(file.get(), status.st_size, counter.count())) {
        QFile::remove(kept);
        return SaveResult::Failed;
    }
    bool written = ::lseek(file.get(), 0, SEEK_SET) == 0 && writeInto(file.get(), write);
    const off_t end = written ? ::lseek(file.get(), 0, SEEK_CUR) : -1;
    written = end >= 0 && ::ftruncate(file.get(), end) == 0 && ::fsync(file.get()) == 0;
    if (written || putBack(kept, file.get())) {
        QFile::remove(kept);
    }
    return written ? SaveResult::Saved : SaveResult::Failed;
}

// Writes a new file beside the old one and renames it over, keeping what is
// attached to the old; gives nothing where that cannot be kept, and the file
// is to be written in place instead.
std::optional<SaveResult> replace(const QString& target, const struct stat* old, const ByteWriter& write)
{
    const QString folder = QFileInfo(target).absolutePath();
    QString temporary;
    Descriptor file(createIn(folder, temporary));
    if (!file.isOpen()) {
        // Only a folder that refuses new files for want of permission lets the
        // file be written in place.
        return old != nullptr && errno == EACCES ? std::nullopt : std::optional(SaveResult::Failed);
    }
    const QByteArray temporaryName = native(temporary);
    const auto giveUp = [&](std::optional<SaveResult> result) {
        ::unlink(temporaryName.constData());
        return result;
    };
    struct stat created {};
    if (old != nullptr && (::fstat(file.get(), &created) != 0 ||
                           ((created.st_uid != old->st_uid || created.st_gid != old->st_gid) &&
                            ::fchown(file.get(), old->st_uid, old->st_gid) != 0))) {
        return giveUp(std::nullopt);
    }
    if (!writeInto(file.get(), write)) {
        return giveUp(SaveResult::Failed);
    }
    // After the bytes: a write by an ordinary user takes the set-user-ID bit away.
    if (old != nullptr &&
        (!copyAttributes(native(target), file.get()) || ::fchmod(file.get(), old->st_mode & 07777) != 0)) {
        return giveUp(std::nullopt);
    }
    if (::fsync(file.get()) != 0 || !file.close() ||
        ::rename(temporaryName.constData(), native(target).constData()) != 0) {
        return giveUp(SaveResult::Failed);
    }
    syncFolder(folder);
    return SaveResult::Saved;
}

}  // namespace

SaveResult saveFileSafely(const QString& path, const ByteWriter& write, const QString& keptFolder)
{
    if (path.isEmpty()) {
        return SaveResult::Failed;
    }
    // A link is followed only to a normal file: one that points nowhere would
    // create its target wherever that is, and one to a device or a pipe is no
    // file to keep a save in.
    const QFileInfo info(path);
    if (info.isSymLink() && !info.isFile()) {
        return SaveResult::Failed;
    }
    const QString target = info.isSymLink() ? info.canonicalFilePath() : info.absoluteFilePath();
    if (!recoverInterruptedSave(target, keptFolder)) {
        return SaveResult::Failed;
    }
    const QByteArray name = native(target);
    struct stat old {};
    const bool normal = ::stat(name.constData(), &old) == 0 && S_ISREG(old.st_mode);
    if (normal && ::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) != 0) {
        return SaveResult::Failed;
    }
    // A second name would keep the old bytes under a replaced file.
    if (normal && old.st_nlink > 1) {
        return writeInPlace(target, write, keptFolder);
    }
    // A pipe or device of that name is replaced rather than opened: opening a
    // pipe waits for a reader forever.
    const std::optional<SaveResult> replaced = replace(target, normal ? &old : nullptr, write);
    return replaced ? *replaced : writeInPlace(target, write, keptFolder);
}

bool recoverInterruptedSave(const QString& path, const QString& keptFolder)
{
    const QString kept = keptCopyPath(path, keptFolder);
    if (kept.isEmpty() || !QFileInfo::exists(kept)) {
        return true;
    }
    Descriptor file(
        ::open(native(QFileInfo(path).canonicalFilePath()).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (!file.isOpen() || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        !putBack(kept, file.get())) {
        return false;
    }
    QFile::remove(kept);
    return true;
}

QString keptCopiesFolder()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    return data.isEmpty() ? QString() : QDir(data).filePath(QStringLiteral("kept"));
}

}  // namespace varendil::platform
