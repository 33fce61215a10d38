#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QMediaPlayer>
#include <QTemporaryDir>
#include <QTest>

#include "platform/music_qt.h"

namespace varendil::testing {
namespace {

using platform::QtMusic;

QString builtPiece(const char* name)
{
    return QStringLiteral(VARENDIL_MUSIC_DIR "/") + QString::fromLatin1(name);
}

class ShippedPieceTest : public ::testing::TestWithParam<const char*> {};

// Under the offscreen platform with no sound device: the piece still decodes,
// plays and stops, and nothing hangs.
TEST_P(ShippedPieceTest, DecodesPlaysAndStopsWithoutASoundDevice)
{
    QtMusic music(0);
    const QString path = builtPiece(GetParam());
    music.play(path);
    ASSERT_TRUE(QTest::qWaitFor([&] { return music.player() != nullptr; }, 5000));
    QMediaPlayer* player = music.player();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const auto status = player->mediaStatus();
            return player->error() != QMediaPlayer::NoError ||
                   ((status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia ||
                     status == QMediaPlayer::BufferingMedia) &&
                    player->duration() > 0);
        },
        10000));
    EXPECT_EQ(player->error(), QMediaPlayer::NoError) << qPrintable(player->errorString());
    EXPECT_GE(player->duration(), 30000);
    EXPECT_LE(player->duration(), 60000);
    EXPECT_TRUE(QTest::qWaitFor([&] { return player->playbackState() == QMediaPlayer::PlayingState; }, 5000));

    // Asking again for the same piece keeps the one player on it.
    music.play(path);
    QTest::qWait(50);
    EXPECT_EQ(music.player(), player);
    EXPECT_EQ(player->playbackState(), QMediaPlayer::PlayingState);

    QElapsedTimer clock;
    clock.start();
    music.closeAll();
    EXPECT_EQ(player->playbackState(), QMediaPlayer::StoppedState);
    EXPECT_TRUE(music.current().isEmpty());
    EXPECT_LT(clock.elapsed(), 900);
}

INSTANTIATE_TEST_SUITE_P(Pieces, ShippedPieceTest, ::testing::Values("inmaternalgrace.mp3", "Cheerio.mp3"),
                         [](const auto& param) {
                             std::string name = param.param;
                             return name.substr(0, name.find('.'));
                         });

TEST(QtMusicPlayer, MissingFileNeverReachesThePlayer)
{
    QtMusic music(0);
    music.play(builtPiece("absent.mp3"));
    QTest::qWait(50);
    EXPECT_EQ(music.player(), nullptr);
    EXPECT_TRUE(music.current().isEmpty());
}

TEST(QtMusicPlayer, UndecodableFileNeitherHangsNorHoldsUpTheClose)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("inmaternalgrace.mp3"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();
    QtMusic music(0);
    music.play(path);
    ASSERT_TRUE(QTest::qWaitFor([&] { return music.player() != nullptr; }, 5000));
    // Whether the player reports the fault or just never plays, the close must not stall.
    static_cast<void>(
        QTest::qWaitFor([&] { return music.player()->error() != QMediaPlayer::NoError; }, 3000));
    QElapsedTimer clock;
    clock.start();
    music.closeAll();
    EXPECT_LT(clock.elapsed(), 900);

    // The next piece still plays, on a player of its own.
    music.play(builtPiece("Cheerio.mp3"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return music.player() != nullptr; }, 5000));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return music.player()->playbackState() == QMediaPlayer::PlayingState; }, 5000));
    EXPECT_EQ(music.player()->error(), QMediaPlayer::NoError);
    music.closeAll();
}

TEST(QtMusicPlayer, CloseBeforeTheStartLeavesNothingPlaying)
{
    QtMusic music(20);
    music.play(builtPiece("Cheerio.mp3"));
    music.closeAll();
    QTest::qWait(80);
    EXPECT_EQ(music.player(), nullptr);
}

}  // namespace
}  // namespace varendil::testing
