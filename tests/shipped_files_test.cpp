#include <sys/stat.h>

#include <gtest/gtest.h>

#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "fixture.h"
#include "platform/services.h"

namespace varendil::testing {
namespace {

// A portable copy in a folder its user may not write to took its own folder in
// the user's documents, and looked for its shipped files there and in the
// installed data folder only: the music and the stories were missing.
TEST(ShippedFiles, AreFoundBesideAnExecutableInAFolderTheUserMayNotWriteTo)
{
    QTemporaryDir home;
    QTemporaryDir portable;
    ASSERT_TRUE(home.isValid() && portable.isValid());
    for (const char* name : {"inmaternalgrace.mp3", "TIPOFDAY.TXT"}) {
        QFile file(portable.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_EQ(::chmod(QFile::encodeName(portable.path()).constData(), 0555), 0);
    const QByteArray previousHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    QStandardPaths::setTestModeEnabled(false);
    QString programFolder;
    QString music;
    QString stories;
    {
        const WithoutSuperuserRights user;
        const std::unique_ptr<platform::FolderService> folders = platform::qtFolders(portable.path());
        programFolder = folders->programFolder();
        music = folders->findShippedFile(QStringLiteral("inmaternalgrace.mp3"));
        stories = folders->findShippedFile(QStringLiteral("TIPOFDAY.TXT"));
    }
    qputenv("HOME", previousHome);
    ::chmod(QFile::encodeName(portable.path()).constData(), 0700);

    EXPECT_NE(programFolder, portable.path()) << "the program's writable folder is elsewhere";
    EXPECT_EQ(music, portable.filePath(QStringLiteral("inmaternalgrace.mp3")));
    EXPECT_EQ(stories, portable.filePath(QStringLiteral("TIPOFDAY.TXT")));
}

}  // namespace
}  // namespace varendil::testing
