/*
 * Tests the file service's writeText directly against real disk states, then printing through the
 * real Qt printer into a PDF, and finally the shipped companion web archive. Each write test sets
 * up a special case on disk, such as a named pipe, a file size limit or a folder that takes no new
 * files. It then calls writeText and restores the process or folder state, and only after that
 * checks the result and that no stray file was left beside the document. The print tests point the
 * printer at a PDF file in SetUp and count its pages. The print dialog double's queued true or
 * false stands for the user accepting or cancelling.
 */
#include <sys/resource.h>
#include <sys/stat.h>

#include <fcntl.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <future>

#include "editor/diary_editor.h"
#include "fixture.h"
#include "platform/devices.h"

namespace varendil::testing {
namespace {

using namespace std::chrono_literals;

class DocumentFilesTest : public ProgramTest {
protected:
    QString path(const QString& name) const { return QDir(programDir.path()).filePath(name); }
    QByteArray read(const QString& name)
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
};

TEST_F(DocumentFilesTest, SavingOverANamedPipeNeverWaitsForAReader)
{
    const QString pipe = path(QStringLiteral("Fehu.Vrd"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    auto writing = std::async(std::launch::async, [&] {
        // Runs on another thread because opening a pipe for writing with no reader would block;
        // the future carries the bool that writeText returned.
        return platform::services().files->writeText(pipe, QByteArray("Fehu\r\n"));
    });
    if (writing.wait_for(5s) != std::future_status::ready) {
        // Let the stuck writer go before failing, or the test run would hang.
        const int fd = ::open(QFile::encodeName(pipe).constData(), O_RDONLY | O_NONBLOCK);
        writing.wait();
        ::close(fd);
        FAIL() << "the save blocked on the pipe";
    }
    EXPECT_TRUE(writing.get());
    EXPECT_EQ(read(QStringLiteral("Fehu.Vrd")), QByteArray("Fehu\r\n"));
}

TEST_F(DocumentFilesTest, AFailedWriteKeepsThePreviousFileWhole)
{
    {
        QFile old(path(QStringLiteral("diario.Vrdn")));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("lo que ya estaba\r\n");
    }
    // A file size limit makes the write fail part way, as a full disk would.
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of ending the test
    // process.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // 4096 bytes against the 64 KiB written below, so the write stops partway.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = platform::services().files->writeText(path(QStringLiteral("diario.Vrdn")),
                                                               QByteArray(64 * 1024, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(read(QStringLiteral("diario.Vrdn")), QByteArray("lo que ya estaba\r\n"));
    // Exactly one file remains in the folder, so nothing the failed save wrote was left behind as
    // a second file.
    EXPECT_EQ(QDir(programDir.path()).entryList(QDir::Files).size(), 1);
}

struct ClosedFolderCase {
    const char* name;
    mode_t fileMode;
    bool saved;
};

// Each row sets the document's mode; the folder itself takes no new files, so only a write into
// the existing file can succeed.
class SaveIntoAClosedFolder : public DocumentFilesTest,
                              public ::testing::WithParamInterface<ClosedFolderCase> {};

// The atomic save writes a new file beside the document; a folder that takes no
// new files used to make every save of a document in it fail.
TEST_P(SaveIntoAClosedFolder, AWritableFileIsNoLongerRefusedItsSave)
{
    ASSERT_TRUE(QDir(programDir.path()).mkdir(QStringLiteral("cerrada")));
    const QString document = path(QStringLiteral("cerrada/diario.Vrdn"));
    {
        QFile old(document);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("lo que ya estaba\r\n");
    }
    const QByteArray folder = QFile::encodeName(path(QStringLiteral("cerrada")));
    ASSERT_EQ(::chmod(QFile::encodeName(document).constData(), GetParam().fileMode), 0);
    // 0555 lets the folder be read and entered but not given new entries.
    ASSERT_EQ(::chmod(folder.constData(), 0555), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(programDir.path()).constData(), 0711), 0);
    bool written = false;
    {
        // Permission bits do not stop the superuser, so the write runs while this object is alive.
        const WithoutSuperuserRights ordinaryUser;
        written = platform::services().files->writeText(document, QByteArray("nuevo\r\n"));
    }
    ::chmod(folder.constData(), 0755);
    ::chmod(QFile::encodeName(programDir.path()).constData(), 0700);

    EXPECT_EQ(written, GetParam().saved);
    EXPECT_EQ(read(QStringLiteral("cerrada/diario.Vrdn")),
              GetParam().saved ? QByteArray("nuevo\r\n") : QByteArray("lo que ya estaba\r\n"));
    // Only the document remains in the folder, whether or not the save succeeded.
    EXPECT_EQ(QDir(path(QStringLiteral("cerrada"))).entryList(QDir::Files).size(), 1);
}

// 0666 can be written where it stands; 0444 cannot, so that save must fail and keep the old text.
INSTANTIATE_TEST_SUITE_P(Files, SaveIntoAClosedFolder,
                         ::testing::Values(ClosedFolderCase{"writableFileIsWrittenInPlace", 0666, true},
                                           ClosedFolderCase{"readOnlyFileStillFails", 0444, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(DocumentFilesTest, ASaveIntoAMissingFolderFails)
{
    EXPECT_FALSE(platform::services().files->writeText(path(QStringLiteral("no/hay.Vrdn")), QByteArray("x")));
}

// Printing goes to the printer the dialog chose, here a PDF file, and is cut into pages.
class PrintTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // Replaces the printer double with the real Qt printer service so the output actually
        // reaches a file.
        platform::services().printer = platform::qtServices().printer;
        pdf = QDir(programDir.path()).filePath(QStringLiteral("diario.pdf"));
        ASSERT_NE(platform::devices(), nullptr);
        // PDF output into the program folder lets printedPages inspect what was printed.
        platform::devices()->printer().setOutputFormat(QPrinter::PdfFormat);
        platform::devices()->printer().setOutputFileName(pdf);
    }
    void TearDown() override
    {
        if (platform::devices() != nullptr) {
            // Clears the output file name set in SetUp so it does not carry over past this test.
            platform::devices()->printer().setOutputFileName(QString());
        }
        ProgramTest::TearDown();
    }
    int printedPages()
    {
        QFile file(pdf);
        // Returns -1 when there is no PDF or no page count, so every page expectation fails rather
        // than passing by chance.
        if (!file.open(QIODevice::ReadOnly)) {
            return -1;
        }
        const auto match =
            QRegularExpression(QStringLiteral("/Count (\\d+)")).match(QString::fromLatin1(file.readAll()));
        return match.hasMatch() ? match.captured(1).toInt() : -1;
    }
    void print(const QString& text)
    {
        DiaryEditor& editor = DiaryEditor::instance();
        editor.c().editBox->setText(text);
        // True makes the print dialog double report acceptance, so printing goes ahead.
        d.dialogs->printers.push_back(true);
        editor.onPrintClicked();
    }
    QString pdf;
};

TEST_F(PrintTest, ALongTextPrintsOnSeveralPages)
{
    QStringList lines;
    // 300 lines joined by CR LF; any result from 4 to 12 pages passes.
    for (int k = 1; k <= 300; ++k) {
        lines << QStringLiteral("Línea %1 del diario rúnico").arg(k);
    }
    print(lines.join(QStringLiteral("\r\n")));
    const int pages = printedPages();
    EXPECT_GE(pages, 4);
    EXPECT_LE(pages, 12);
}

TEST_F(PrintTest, AnEmptyTextPrintsOnePage)
{
    // Even with no text, one page is expected.
    print(QString());
    EXPECT_EQ(printedPages(), 1);
}

TEST_F(PrintTest, CancelPrintsNothing)
{
    DiaryEditor::instance().c().editBox->setText(QStringLiteral("hoja"));
    // False means the dialog was cancelled, so no PDF file may appear.
    d.dialogs->printers.push_back(false);
    DiaryEditor::instance().onPrintClicked();
    EXPECT_FALSE(QFile::exists(pdf));
}

}  // namespace
}  // namespace varendil::testing

namespace varendil::testing {
namespace {

TEST(CompanionDocument, IsAOnePageWebArchiveInBothLanguagesWithAnExampleAddress)
{
    // The path is built from the test source folder, so the test reads the file as it sits in the
    // source tree.
    QFile file(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../src/content/shipped/Varendil con Runas.mht"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.startsWith(QStringLiteral("From: ")));
    EXPECT_TRUE(text.contains(QStringLiteral("MIME-Version: 1.0\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("Content-Type: multipart/related;")));
    // Exactly one HTML part, which makes the archive a single page.
    EXPECT_EQ(text.count(QStringLiteral("Content-Type: text/html")), 1);
    // A line from each language version must appear.
    EXPECT_TRUE(text.contains(QStringLiteral("Envía tu poema o canción")));
    EXPECT_TRUE(text.contains(QStringLiteral("Envie o seu poema ou canção")));
    EXPECT_TRUE(text.contains(QStringLiteral("mailto:poemas@example.org")));
    // Every LF must follow a CR, so all the archive's line ends are CR LF.
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[^\\r]\\n"))));
}

}  // namespace
}  // namespace varendil::testing
