/*
 * Tests the program's safe save against real files and folders, running each case in its own
 * program folder plus a separate temporary folder for kept copies. One parameterised group sets
 * something up on the document (a second hard link, another group or owner, mode bits, a user
 * attribute, an access ACL, a symbolic link), saves, and checks that it survived and that no file
 * was left beside the document. Other cases cover a setgid folder, another user's group, long
 * names and a small full tmpfs disk. Writes cut short are driven through Writer, which fails or
 * kills a forked child part way. Cases that need root or file system support skip themselves.
 */
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>

#include <fcntl.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <csignal>
#include <functional>

#include "fixture.h"
#include "platform/safe_save.h"

namespace varendil::testing {
namespace {

using platform::SaveResult;

// Ids given to files and folders in the superuser cases; kOtherUser is also the named user in
// accessAcl.
constexpr uid_t kOtherUser = 12345;
constexpr gid_t kOtherGroup = 12346;

QByteArray nameOf(const QString& path)
{
    // Converts to the local 8-bit file name encoding that the POSIX calls below expect.
    return QFile::encodeName(path);
}

struct stat statusOf(const QString& path)
{
    // The stat result is not checked: on failure the zeroed struct comes back, so a missing file
    // reads as size 0, owner 0 and mode 0.
    struct stat status {};
    ::stat(nameOf(path).constData(), &status);
    return status;
}

QByteArray attribute(const QString& path, const char* name)
{
    QByteArray value(256, '\0');
    const ssize_t size = ::getxattr(nameOf(path).constData(), name, value.data(), std::size_t(value.size()));
    return size < 0 ? QByteArray("<none>") : value.first(size);
}

// An access ACL as the kernel stores it: the owner may read and write, one
// other user too, the owning group read, the rest nothing.
QByteArray accessAcl()
{
    struct Entry {
        quint16 tag;
        quint16 permissions;
        quint32 id;
    };
    constexpr quint32 kVersion = 2;
    constexpr quint32 kNoId = 0xFFFFFFFF;
    const std::array<Entry, 5> entries{
        {{0x01, 6, kNoId}, {0x02, 6, kOtherUser}, {0x04, 4, kNoId}, {0x10, 6, kNoId}, {0x20, 0, kNoId}}};
    // The layout is a 4-byte version followed by 8 bytes per entry in host byte order, so five
    // entries give 4 + 5 × 8 = 44 bytes; the check compares the stored attribute against this same
    // builder.
    QByteArray acl(reinterpret_cast<const char*>(&kVersion), sizeof kVersion);
    for (const Entry& e : entries) {
        acl.append(reinterpret_cast<const char*>(&e.tag), 2);
        acl.append(reinterpret_cast<const char*>(&e.permissions), 2);
        acl.append(reinterpret_cast<const char*>(&e.id), 4);
    }
    return acl;
}

class SafeSaveTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // Each test gets its own temporary folder for kept copies; if one cannot be made, the test
        // stops before any file is touched.
        ASSERT_TRUE(kept.isValid());
    }
    QString path(const QString& name) const { return QDir(programDir.path()).filePath(name); }
    QByteArray read(const QString& file) const
    {
        QFile f(file);
        // A sentinel instead of an empty array, so a vanished file never equals an expected text.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    static void write(const QString& file, const QByteArray& bytes)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    static QStringList entries(const QString& folder)
    {
        // Hidden and system entries are listed too, so a leftover temporary file beside the
        // document shows up. Sorting by name makes two listings comparable.
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Name);
    }
    static bool save(const QString& file, const QByteArray& bytes)
    {
        // Goes through the program's file service, as the application does, rather than calling
        // saveFileSafely with a Writer.
        return platform::services().files->writeText(file, bytes);
    }
    // Gives the bytes, failing on the call and after the byte a test names,
    // or never; the first call only counts them when the save is in place.
    struct Writer {
        QByteArray bytes;
        // Calls are counted from 1, so a failingCall of 0 never matches and the writer always
        // writes everything.
        int failingCall = 0;
        qsizetype failAfter = 0;
        std::function<void()> onFailure = [] {};
        int calls = 0;
        bool operator()(QIODevice& out)
        {
            ++calls;
            if (calls != failingCall) {
                return out.write(bytes) == bytes.size();
            }
            // Writes only the first failAfter bytes; for example, 174080 of newText's 348160 is
            // half the new text.
            out.write(bytes.first(failAfter));
            if (auto* file = qobject_cast<QFileDevice*>(&out)) {
                // Flushing moves the partial bytes out of Qt's buffer into the file before
                // onFailure runs, so a kill in onFailure leaves them really written.
                file->flush();
            }
            onFailure();
            return false;
        }
    };

    QTemporaryDir kept;
    // newText is 348160 bytes, more than the whole 256k (262144-byte) disk in FullDisk. oldText is
    // under a third of newText.
    const QByteArray oldText = QByteArray(104579, 'v');
    const QByteArray newText = QByteArray(348160, 'n');
};

struct AttachedCase {
    const char* name;
    // Set for cases that chown to another user or group, which only root may do; otherwise the
    // test skips them.
    bool needsSuperuser;
    // arrange runs after the document holds its old text; verify runs after the save and gets the
    // new text.
    std::function<void(const QString& file)> arrange;
    std::function<void(const QString& file, const QString& newText)> verify;
};

class SaveKeepsWhatIsAttached : public SafeSaveTest, public ::testing::WithParamInterface<AttachedCase> {};

// The save wrote a new file and renamed it over the old one: a second name
// kept the old text, and the group, owner and extended attributes were lost.
TEST_P(SaveKeepsWhatIsAttached, AfterTheSave)
{
    if (GetParam().needsSuperuser && ::geteuid() != 0) {
        GTEST_SKIP() << "only the superuser gives a file to another user";
    }
    const QString file = path(QStringLiteral("diario.Vrdn"));
    write(file, "lo que ya estaba\r\n");
    GetParam().arrange(file);
    // ASSERT and GTEST_SKIP inside the arrange lambda return only from the lambda, so the test
    // checks for them here and stops itself.
    if (HasFatalFailure() || IsSkipped()) {
        return;
    }
    const QStringList before = entries(programDir.path());
    ASSERT_TRUE(save(file, "nuevo\r\n"));
    EXPECT_EQ(read(file), QByteArray("nuevo\r\n"));
    GetParam().verify(file, QStringLiteral("nuevo\r\n"));
    EXPECT_EQ(entries(programDir.path()), before) << "nothing left beside the file";
}

INSTANTIATE_TEST_SUITE_P(
    Files, SaveKeepsWhatIsAttached,
    ::testing::Values(
        AttachedCase{"secondHardLinkGetsTheNewText", false,
                     [](const QString& file) {
                         ASSERT_EQ(::link(nameOf(file).constData(),
                                          nameOf(file + QStringLiteral(".2")).constData()),
                                   0);
                     },
                     [](const QString& file, const QString& text) {
                         QFile other(file + QStringLiteral(".2"));
                         ASSERT_TRUE(other.open(QIODevice::ReadOnly));
                         EXPECT_EQ(other.readAll(), text.toUtf8());
                         // Two links to one inode show that the document was written in place
                         // rather than replaced by a new file.
                         EXPECT_EQ(statusOf(file).st_nlink, 2U);
                     }},
        AttachedCase{"groupOfAnotherKeepsItsGroup", true,
                     [](const QString& file) {
                         ASSERT_EQ(::chown(nameOf(file).constData(), uid_t(-1), kOtherGroup), 0);
                         ASSERT_EQ(::chmod(nameOf(file).constData(), 0660), 0);
                     },
                     [](const QString& file, const QString&) {
                         EXPECT_EQ(statusOf(file).st_gid, kOtherGroup);
                         // Masking with 07777 drops the file type bits and keeps the permission,
                         // setuid, setgid and sticky bits.
                         EXPECT_EQ(statusOf(file).st_mode & 07777, 0660U);
                     }},
        AttachedCase{"userFileSavedByTheSuperuserStaysTheUsers", true,
                     [](const QString& file) {
                         ASSERT_EQ(::chown(nameOf(file).constData(), kOtherUser, kOtherGroup), 0);
                         ASSERT_EQ(::chmod(nameOf(file).constData(), 0600), 0);
                     },
                     [](const QString& file, const QString&) {
                         EXPECT_EQ(statusOf(file).st_uid, kOtherUser);
                         EXPECT_EQ(statusOf(file).st_gid, kOtherGroup);
                         EXPECT_EQ(statusOf(file).st_mode & 07777, 0600U);
                     }},
        AttachedCase{
            "modeBitsStay", false,
            [](const QString& file) { ASSERT_EQ(::chmod(nameOf(file).constData(), 0604), 0); },
            [](const QString& file, const QString&) { EXPECT_EQ(statusOf(file).st_mode & 07777, 0604U); }},
        AttachedCase{"extendedAttributeStays", false,
                     [](const QString& file) {
                         if (::setxattr(nameOf(file).constData(), "user.origin", "cuaderno", 8, 0) != 0) {
                             GTEST_SKIP() << "no user attributes on this file system";
                         }
                     },
                     [](const QString& file, const QString&) {
                         EXPECT_EQ(attribute(file, "user.origin"), QByteArray("cuaderno"));
                     }},
        AttachedCase{"accessControlListStays", false,
                     [](const QString& file) {
                         const QByteArray acl = accessAcl();
                         if (::setxattr(nameOf(file).constData(), "system.posix_acl_access", acl.constData(),
                                        std::size_t(acl.size()), 0) != 0) {
                             GTEST_SKIP() << "no ACLs on this file system";
                         }
                     },
                     [](const QString& file, const QString&) {
                         EXPECT_EQ(attribute(file, "system.posix_acl_access"), accessAcl());
                     }},
        AttachedCase{"linkStaysALinkAndItsTargetGetsTheText", false,
                     [](const QString& file) {
                         const QString target = file + QStringLiteral(".real");
                         // The real file moves to a .real name, and the document's name becomes a
                         // symbolic link to it.
                         ASSERT_EQ(::rename(nameOf(file).constData(), nameOf(target).constData()), 0);
                         ASSERT_EQ(::symlink(nameOf(target).constData(), nameOf(file).constData()), 0);
                     },
                     [](const QString& file, const QString& text) {
                         struct stat status {};
                         // lstat does not follow the link, so this sees whether the name itself is
                         // still a link.
                         ASSERT_EQ(::lstat(nameOf(file).constData(), &status), 0);
                         EXPECT_TRUE(S_ISLNK(status.st_mode));
                         QFile target(file + QStringLiteral(".real"));
                         ASSERT_TRUE(target.open(QIODevice::ReadOnly));
                         EXPECT_EQ(target.readAll(), text.toUtf8());
                     }}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(SafeSaveTest, ANewFileInASetgidFolderTakesTheFoldersGroup)
{
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only the superuser gives a folder to another group";
    }
    const QString folder = path(QStringLiteral("compartida"));
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_EQ(::chown(nameOf(folder).constData(), uid_t(-1), kOtherGroup), 0);
    // 02775 sets the setgid bit, so files created in the folder take the folder's group. The
    // second save checks that a resave keeps that group.
    ASSERT_EQ(::chmod(nameOf(folder).constData(), 02775), 0);
    const QString file = QDir(folder).filePath(QStringLiteral("diario.Vrdn"));
    ASSERT_TRUE(save(file, "nuevo\r\n"));
    EXPECT_EQ(statusOf(file).st_gid, kOtherGroup);
    ASSERT_TRUE(save(file, "otra vez\r\n"));
    EXPECT_EQ(statusOf(file).st_gid, kOtherGroup);
}

// A user may not give a file to a group they are not in; the save used to give
// it their own group instead.
TEST_F(SafeSaveTest, AFileOfAGroupTheUserIsNotInIsWrittenInPlaceAndKeepsItsGroup)
{
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs another user's file";
    }
    const QString folder = path(QStringLiteral("suya"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString file = QDir(folder).filePath(QStringLiteral("diario.Vrdn"));
    write(file, oldText);
    ASSERT_EQ(::chown(nameOf(folder).constData(), WithoutSuperuserRights::kNobody, kOtherGroup), 0);
    ASSERT_EQ(::chown(nameOf(file).constData(), WithoutSuperuserRights::kNobody, kOtherGroup), 0);
    ASSERT_EQ(::chmod(nameOf(file).constData(), 0660), 0);
    // 0711 lets the other user pass through the test folder to reach suya without being able to
    // list it.
    ASSERT_EQ(::chmod(nameOf(programDir.path()).constData(), 0711), 0);
    bool saved = false;
    {
        // The braces end this object's life before the checks, so only the save runs while it
        // exists.
        const WithoutSuperuserRights user;
        saved = save(file, newText);
    }
    EXPECT_TRUE(saved);
    EXPECT_EQ(read(file), newText);
    EXPECT_EQ(statusOf(file).st_gid, kOtherGroup);
    EXPECT_EQ(statusOf(file).st_uid, WithoutSuperuserRights::kNobody);
    // Only the document remains, so no temporary or kept copy was left in the other user's folder.
    EXPECT_EQ(entries(folder), QStringList{QStringLiteral("diario.Vrdn")});
}

// The temporary file beside took the document's name and added to it, past
// the 255 bytes a name may have.
TEST_F(SafeSaveTest, ANameOfUpTo255BytesCanBeSavedOver)
{
    for (const int length : {249, 250, 255}) {
        // length - 5 letters plus the five characters of ".Vrdn" make a name of exactly length
        // bytes; in the last case, 250 + 5 = 255.
        const QString name = QString(length - 5, QLatin1Char('r')) + QStringLiteral(".Vrdn");
        write(path(name), "viejo\r\n");
        EXPECT_TRUE(save(path(name), "nuevo\r\n")) << length;
        EXPECT_EQ(read(path(name)), QByteArray("nuevo\r\n")) << length;
    }
}

// Ways a save comes to write over the file itself: the folder takes no new
// files, or the file has a second name.
enum class InPlace { ClosedFolder, SecondName };

class FullDisk : public SafeSaveTest, public ::testing::WithParamInterface<InPlace> {
protected:
    void TearDown() override
    {
        // mounted is set only once the mount succeeded, so skipped runs unmount nothing.
        // MNT_DETACH detaches the disk even if something still holds it.
        if (mounted) {
            ::umount2(nameOf(disk.path()).constData(), MNT_DETACH);
        }
        SafeSaveTest::TearDown();
    }
    QTemporaryDir disk;
    bool mounted = false;
};

// Written in place, the file was emptied first: a full disk left part of the
// new text where the whole old one had been.
TEST_P(FullDisk, FailsBeforeTheOldDocumentIsTouched)
{
    // The check short-circuits, so a run without root never tries the mount.
    if (::geteuid() != 0 ||
        ::mount("tmpfs", nameOf(disk.path()).constData(), "tmpfs", 0, "size=256k,mode=0755") != 0) {
        GTEST_SKIP() << "no small disk can be mounted here";
    }
    mounted = true;
    const QString folder = QDir(disk.path()).filePath(QStringLiteral("diario"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString file = QDir(folder).filePath(QStringLiteral("diario.Vrdn"));
    write(file, oldText);
    // What is left free holds neither the new text nor a copy of it.
    QFile filler(QDir(disk.path()).filePath(QStringLiteral("relleno")));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    // On 262144 bytes, the old text (104579) and this filler (102400) leave roughly 55000 bytes
    // free, before block rounding.
    filler.write(QByteArray(100 * 1024, 'x'));
    filler.close();
    bool saved = true;
    if (GetParam() == InPlace::SecondName) {
        // SecondName: the hard link forces a write in place, and the save runs as root.
        ASSERT_EQ(::link(nameOf(file).constData(), nameOf(file + QStringLiteral(".2")).constData()), 0);
        saved = save(file, newText);
    } else {
        // ClosedFolder: the file belongs to the other user, who may write it, but the 0555 folder
        // lets no new file be made beside it.
        ASSERT_EQ(::chown(nameOf(file).constData(), WithoutSuperuserRights::kNobody, 0), 0);
        ASSERT_EQ(::chmod(nameOf(folder).constData(), 0555), 0);
        const WithoutSuperuserRights user;
        saved = save(file, newText);
    }
    EXPECT_FALSE(saved);
    // Both size and bytes are checked, so only a file that is neither truncated nor partly
    // overwritten passes.
    EXPECT_EQ(statusOf(file).st_size, oldText.size());
    EXPECT_TRUE(read(file) == oldText) << "the old document is whole";
}

INSTANTIATE_TEST_SUITE_P(Files, FullDisk, ::testing::Values(InPlace::ClosedFolder, InPlace::SecondName),
                         [](const auto& row) {
                             return std::string(row.param == InPlace::ClosedFolder ? "closedFolder"
                                                                                   : "secondName");
                         });

struct CutShortCase {
    const char* name;
    int failingCall;
    qsizetype failAfter;
};

class CutShort : public SafeSaveTest, public ::testing::WithParamInterface<CutShortCase> {
protected:
    QString document()
    {
        // The link below is checked with EXPECT, because ASSERT cannot be used in a function that
        // returns a value.
        const QString file = path(QStringLiteral("diario.Vrdn"));
        write(file, oldText);
        // A second name has the document written in place.
        EXPECT_EQ(::link(nameOf(file).constData(), nameOf(path(QStringLiteral("enlace.Vrdn"))).constData()),
                  0);
        return file;
    }
};

// A write in place that fails part way, as on a disk that fills meanwhile,
// puts the old text back.
TEST_P(CutShort, AFailedWriteLeavesTheOldDocumentWhole)
{
    const QString file = document();
    Writer writer{newText, GetParam().failingCall, GetParam().failAfter};
    // std::ref passes this writer itself, so its call count carries over from one call to the
    // next. kept.path() is where the old text is put aside during the write.
    EXPECT_EQ(platform::saveFileSafely(file, std::ref(writer), kept.path()), SaveResult::Failed);
    EXPECT_TRUE(read(file) == oldText);
    EXPECT_TRUE(entries(kept.path()).isEmpty()) << "the kept copy is taken away";
}

// Killed while writing in place, the program left the document cut, at 0
// bytes or half its new length. The old text waits aside, and the next read
// puts it back.
TEST_P(CutShort, AKillLeavesTheOldDocumentOrTheNewOneWholeForTheNextRead)
{
    const QString file = document();
    const QString keptFolder = platform::keptCopiesFolder();
    ASSERT_FALSE(keptFolder.isEmpty());
    // The save runs in a child process, so SIGKILL ends only the child, mid-save, after it has
    // flushed failAfter bytes.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child never returns into the test: onFailure kills it, and if the save returns anyway,
    // _exit ends it without running exit handlers or test teardown.
    if (child == 0) {
        Writer writer{newText, GetParam().failingCall, GetParam().failAfter, [] { ::raise(SIGKILL); }};
        platform::saveFileSafely(file, std::ref(writer), keptFolder);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Every case sets a failingCall, so the child must have died from its own SIGKILL; a normal
    // exit means that call never reached the writer.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    // The file service's read is the one expected to settle a cut save. After it, both names must
    // hold the same text and keptFolder must be empty.
    const std::optional<QByteArray> opened = platform::services().files->readAll(file);
    ASSERT_TRUE(opened);
    EXPECT_TRUE(*opened == oldText || *opened == newText) << "a document of " << opened->size() << " bytes";
    EXPECT_TRUE(read(path(QStringLiteral("enlace.Vrdn"))) == *opened);
    EXPECT_TRUE(entries(keptFolder).isEmpty());
    // The next save starts from the whole text too.
    EXPECT_TRUE(save(file, "nuevo\r\n"));
    EXPECT_EQ(read(path(QStringLiteral("enlace.Vrdn"))), QByteArray("nuevo\r\n"));
}

// whileCounting fails on the first call. The other cases fail on the second call after writing 0
// bytes, half (174080 of 348160) or all of them.
INSTANTIATE_TEST_SUITE_P(Files, CutShort,
                         ::testing::Values(CutShortCase{"whileCounting", 1, 0},
                                           CutShortCase{"atTheStart", 2, 0},
                                           CutShortCase{"halfWay", 2, 174080},
                                           CutShortCase{"afterTheLastByte", 2, 348160}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(SafeSaveTest, NowhereToKeepTheOldTextRefusesTheSaveInPlace)
{
    const QString file = path(QStringLiteral("diario.Vrdn"));
    write(file, oldText);
    ASSERT_EQ(::link(nameOf(file).constData(), nameOf(path(QStringLiteral("enlace.Vrdn"))).constData()), 0);
    const QString notAFolder = path(QStringLiteral("no-es-carpeta"));
    // A plain file stands where a folder would be, so no kept-copy folder can be made under it.
    write(notAFolder, "x");
    // failingCall defaults to 0, so the writer never fails; the refusal can only come from the
    // kept-copy path.
    Writer writer{newText};
    EXPECT_EQ(
        platform::saveFileSafely(file, std::ref(writer), QDir(notAFolder).filePath(QStringLiteral("kept"))),
        SaveResult::NoPlaceForOldText);
    EXPECT_TRUE(read(file) == oldText);
}

}  // namespace
}  // namespace varendil::testing
