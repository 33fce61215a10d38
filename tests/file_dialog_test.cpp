#include <sys/inotify.h>
#include <unistd.h>

#include <QAbstractFileIconProvider>
#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include "content/language.h"
#include "file_dialog_wait.h"
#include "fixture.h"
#include "platform/file_dialog.h"

namespace varendil::testing {
namespace {

enum Column { kName, kSize, kType, kDate };

// A folder holding one folder and files whose contents would tell another
// type than their names do.
class FileDialogTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Runas")));
        ASSERT_TRUE(QDir(folder.path()).mkdir(kLongPlace));
        write(QStringLiteral("Fehu.Vrd"), QByteArray(1200, 'x'));
        write(QStringLiteral("leeme"), QByteArrayLiteral("%PDF-1.4\n"));
        write(QStringLiteral("notas.txt"), QByteArrayLiteral("#!/bin/sh\n"));
    }

    void write(const QString& name, const QByteArray& contents)
    {
        QFile file(QDir(folder.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
        ASSERT_TRUE(file.flush());
        ASSERT_TRUE(file.setFileTime(kWritten, QFileDevice::FileModificationTime));
    }

    void openOn(QFileDialog& dialog)
    {
        platform::CommonDialogState state;
        state.initDir = folder.path();
        platform::setUpFileDialog(dialog, state, QFileDialog::AcceptOpen);
        dialog.show();
        ASSERT_TRUE(waitForTypes(dialog, kEntries));
    }

    // The text the list shows in a column for a name.
    static QString shown(const QFileDialog& dialog, const QString& name, Column column)
    {
        const auto* list = dialog.findChild<QAbstractItemView*>(QStringLiteral("treeView"));
        const QAbstractItemModel* files = list->model();
        for (int row = 0; row < files->rowCount(list->rootIndex()); ++row) {
            if (files->index(row, kName, list->rootIndex()).data().toString() == name) {
                return files->index(row, column, list->rootIndex()).data().toString();
            }
        }
        return {};
    }

    static constexpr int kEntries = 5;
    inline static const QString kLongPlace = QStringLiteral("Lecturas de las runas de Varendil");
    inline static const QDateTime kWritten{QDate(2024, 3, 25), QTime(10, 30)};
    QTemporaryDir folder;
};

struct ColumnsCase {
    Language language;
    QString folderType;
    QString vrdType;
    QString bareType;
    QString textType;
};

void PrintTo(const ColumnsCase& param, std::ostream* out)
{
    *out << (param.language == Language::Spanish ? "Spanish" : "Portuguese");
}

class FileDialogColumnsTest : public FileDialogTest, public ::testing::WithParamInterface<ColumnsCase> {};

// Qt wrote "25/3/24" in Spanish and "1.17 KiB" with a point in both, called a
// folder "Folder", and told the types of "leeme" and "notas.txt" by their contents.
TEST_P(FileDialogColumnsTest, DatesSizesAndTypesReadInTheProgramsLanguage)
{
    const ColumnsCase& expected = GetParam();
    setLanguage(expected.language);
    QFileDialog dialog;
    openOn(dialog);
    EXPECT_EQ(shown(dialog, QStringLiteral("Fehu.Vrd"), kDate), QStringLiteral("25/03/2024 10:30"));
    EXPECT_EQ(shown(dialog, QStringLiteral("Fehu.Vrd"), kSize), QStringLiteral("1,17 KiB"));
    EXPECT_EQ(shown(dialog, QStringLiteral("Runas"), kSize), QString());
    EXPECT_EQ(shown(dialog, QStringLiteral("Runas"), kType), expected.folderType);
    EXPECT_EQ(shown(dialog, QStringLiteral("Fehu.Vrd"), kType), expected.vrdType);
    EXPECT_EQ(shown(dialog, QStringLiteral("leeme"), kType), expected.bareType);
    EXPECT_EQ(shown(dialog, QStringLiteral("notas.txt"), kType), expected.textType);
}

INSTANTIATE_TEST_SUITE_P(
    BothLanguages, FileDialogColumnsTest,
    ::testing::Values(ColumnsCase{Language::Spanish, QStringLiteral("Carpeta"), QStringLiteral("Archivo VRD"),
                                  QStringLiteral("Archivo"), QStringLiteral("Archivo TXT")},
                      ColumnsCase{Language::Portuguese, QStringLiteral("Pasta"),
                                  QStringLiteral("Arquivo VRD"), QStringLiteral("Arquivo"),
                                  QStringLiteral("Arquivo TXT")}),
    [](const auto& param) {
        return std::string(param.param.language == Language::Spanish ? "Spanish" : "Portuguese");
    });

// Qt's places list was narrower than its names: "home" showed cut, over a
// scroll bar.
TEST_F(FileDialogTest, ThePlacesListShowsWholeNamesWithoutAScrollBar)
{
    const QList<QUrl> usualPlaces = QFileDialog().sidebarUrls();
    for (Language language : {Language::Spanish, Language::Portuguese}) {
        setLanguage(language);
        QFileDialog dialog;
        dialog.setSidebarUrls({QUrl::fromLocalFile(QDir::homePath()),
                               QUrl::fromLocalFile(QDir(folder.path()).filePath(kLongPlace))});
        openOn(dialog);
        const auto* places = dialog.findChild<QAbstractItemView*>(QStringLiteral("sidebar"));
        ASSERT_NE(places, nullptr);
        EXPECT_FALSE(places->horizontalScrollBar()->isVisible());
        ASSERT_EQ(places->model()->rowCount(), 2);
        for (int row = 0; row < places->model()->rowCount(); ++row) {
            const QModelIndex place = places->model()->index(row, 0);
            EXPECT_LE(places->visualRect(place).left() + places->sizeHintForIndex(place).width(),
                      places->viewport()->width())
                << place.data().toString().toStdString();
        }
        // Qt keeps a dialog's places for the dialogs that come after it.
        dialog.setSidebarUrls(usualPlaces);
    }
}

// Watches a folder for any file in it being opened or read.
class OpenedFiles {
public:
    explicit OpenedFiles(const QString& folder)
        : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)),
          watch_(inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_OPEN | IN_ACCESS))
    {
    }
    ~OpenedFiles() { close(fd_); }
    OpenedFiles(const OpenedFiles&) = delete;
    OpenedFiles& operator=(const OpenedFiles&) = delete;

    bool watching() const { return fd_ >= 0 && watch_ >= 0; }

    // The names of the files opened or read so far; listing the folder itself
    // opens it, and that is no file's contents.
    QStringList files()
    {
        QStringList names;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t length = 0; (length = read(fd_, buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if (!(event->mask & IN_ISDIR) && event->len > 0) {
                    names << QFile::decodeName(event->name);
                }
                at += sizeof(inotify_event) + event->len;
            }
        }
        names.removeDuplicates();
        return names;
    }

private:
    int fd_;
    int watch_;
};

// As root, /proc/kmsg never answers a read, and Qt's dialog read each file to
// tell its type: entering /proc/ held the program for good.
TEST_F(FileDialogTest, FillingTheColumnsOpensNoFile)
{
    OpenedFiles opened(folder.path());
    ASSERT_TRUE(opened.watching());
    QFileDialog dialog;
    openOn(dialog);
    EXPECT_EQ(opened.files(), QStringList());
}

// Qt's printer dialog opens a file dialog of its own for "print to file".
TEST_F(FileDialogTest, ThePrinterDialogsFileDialogHasTheProgramsLookToo)
{
    setLanguage(Language::Spanish);
    QPrinter printer;
    printer.setOutputFileName(QDir(folder.path()).filePath(QStringLiteral("diario.pdf")));
    QPrintDialog printDialog(&printer);
    printDialog.show();
    auto* browse = printDialog.findChild<QToolButton*>(QStringLiteral("fileBrowser"));
    ASSERT_NE(browse, nullptr);
    QString folderType;
    QTimer::singleShot(0, [&folderType, this] {
        auto* opened = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (opened != nullptr) {
            folderType = opened->iconProvider()->type(QFileInfo(folder.path()));
            opened->reject();
        }
    });
    browse->click();
    EXPECT_EQ(folderType, QStringLiteral("Carpeta"));
}

}  // namespace
}  // namespace varendil::testing
