/*
 * Tests music at two levels. The real player from platform::devices() gets the shipped pieces and
 * a file of junk bytes under the offscreen platform, waiting on the player's own state. A death
 * test sets QT_MEDIA_BACKEND to none and requires the program to survive. QtMusic's own rules run
 * against LoggedPlayer under a VirtualScheduler, with every player counted in a shared PlayerLog.
 * The fixture's factory can hand out one failing player through failNext, or none through
 * noBackend, and each test advances virtual time by hand.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <vector>

#include "platform/devices.h"
#include "platform/music_qt.h"
#include "platform/scheduler.h"
#include "testkit/virtual_scheduler.h"

namespace varendil::testing {
namespace {

using platform::PiecePlayer;
using platform::QtMusic;
using platform::VirtualScheduler;

QString builtPiece(const char* name)
{
    // VARENDIL_MUSIC_DIR must expand to a string literal, since it is pasted beside "/" inside
    // QStringLiteral.
    return QStringLiteral(VARENDIL_MUSIC_DIR "/") + QString::fromLatin1(name);
}

// Waits for the real player's own events, never for a fixed time: the bound
// only ends a run whose player never answers.
bool settles(const std::function<bool()>& answered)
{
    // qWaitFor runs the event loop until the predicate holds, giving false after 20000 ms.
    return QTest::qWaitFor(answered, 20000);
}

class ShippedPieceTest : public ::testing::TestWithParam<const char*> {};

// Under the offscreen platform with no sound device: the piece still decodes,
// plays and stops.
TEST_P(ShippedPieceTest, DecodesPlaysAndStopsWithoutASoundDevice)
{
    ASSERT_NE(platform::devices(), nullptr);
    std::unique_ptr<PiecePlayer> player = platform::devices()->makePiecePlayer();
    ASSERT_NE(player, nullptr);
    player->play(builtPiece(GetParam()));
    // Either failure or playing with a known duration ends the wait, so a failed decode does not
    // hang the test; the next line tells the two apart.
    ASSERT_TRUE(settles([&] { return player->failed() || (player->playing() && player->durationMs() > 0); }));
    EXPECT_FALSE(player->failed());
    // Each shipped piece must last between 30 and 60 seconds.
    EXPECT_GE(player->durationMs(), 30000);
    EXPECT_LE(player->durationMs(), 60000);
    player->stop();
    EXPECT_FALSE(player->playing());
}

INSTANTIATE_TEST_SUITE_P(Pieces, ShippedPieceTest, ::testing::Values("inmaternalgrace.mp3", "Cheerio.mp3"),
                         [](const auto& param) {
                             std::string name = param.param;
                             return name.substr(0, name.find('.'));
                         });

TEST(MediaPiecePlayer, UndecodableFileFails)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("inmaternalgrace.mp3"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 4096 bytes of 'x' under a shipped piece's name: the name is right, but the content cannot be
    // decoded.
    file.write(QByteArray(4096, 'x'));
    file.close();
    ASSERT_NE(platform::devices(), nullptr);
    std::unique_ptr<PiecePlayer> player = platform::devices()->makePiecePlayer();
    ASSERT_NE(player, nullptr);
    player->play(path);
    EXPECT_TRUE(settles([&] { return player->failed(); }));
}

// Without a sound backend Qt Multimedia ends the program as soon as a player is
// made; the welcome window's music did that 250 ms after it showed.
TEST(MediaPiecePlayerDeathTest, NoSoundBackendGivesNoPlayerInsteadOfEndingTheProgram)
{
    // The threadsafe style runs the test binary afresh for the child instead of forking the
    // running process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The variable is set inside the child before any player is made. Exit code 0 needs the child
    // to outlive two plays 250 ms apart and closeAll, and then to get no player from devices.
    EXPECT_EXIT(
        {
            setenv("QT_MEDIA_BACKEND", "none", 1);
            auto clock = std::make_unique<VirtualScheduler>();
            VirtualScheduler& time = *clock;
            QtMusic music(std::move(clock), [] { return platform::devices()->makePiecePlayer(); });
            music.play(builtPiece("inmaternalgrace.mp3"));
            time.advance(250);
            music.play(builtPiece("Cheerio.mp3"));
            time.advance(250);
            music.closeAll();
            std::exit(platform::devices()->makePiecePlayer() == nullptr ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// A player that only records what it is asked, so the service's own rules run
// in virtual time.
struct PlayerLog {
    // played records every path passed to play; made and destroyed count constructions and
    // destructions. failNext makes only the next player fail, since the factory clears it.
    std::vector<QString> played;
    int made = 0;
    int stops = 0;
    int destroyed = 0;
    bool failNext = false;
};

class LoggedPlayer final : public PiecePlayer {
public:
    // failing is fixed at construction: a failing player reports failed and not playing.
    // durationMs is always 0.
    LoggedPlayer(PlayerLog& log, bool failing) : log_(log), failing_(failing) { ++log_.made; }
    ~LoggedPlayer() override { ++log_.destroyed; }
    LoggedPlayer(const LoggedPlayer&) = delete;
    LoggedPlayer& operator=(const LoggedPlayer&) = delete;
    void play(const QString& path) override { log_.played.push_back(path); }
    void stop() override { ++log_.stops; }
    bool failed() const override { return failing_; }
    bool playing() const override { return !failing_; }
    qint64 durationMs() const override { return 0; }

private:
    PlayerLog& log_;
    bool failing_;
};

class MusicServiceTest : public ::testing::Test {
protected:
    MusicServiceTest()
    {
        auto clock = std::make_unique<VirtualScheduler>();
        time = clock.get();
        music = std::make_unique<QtMusic>(std::move(clock), [this]() -> std::unique_ptr<PiecePlayer> {
            if (noBackend) {
                return nullptr;
            }
            // std::exchange reads failNext and clears it in one step, so exactly one player is
            // made failing per request.
            const bool failing = std::exchange(log.failNext, false);
            return std::make_unique<LoggedPlayer>(log, failing);
        });
    }
    PlayerLog log;
    bool noBackend = false;
    VirtualScheduler* time = nullptr;
    std::unique_ptr<QtMusic> music;
    const QString welcome = builtPiece("inmaternalgrace.mp3");
    const QString closing = builtPiece("Cheerio.mp3");
};

// The start waits 250 ms. At 249 ms no player exists; the 250th ms makes one and plays the piece.
TEST_F(MusicServiceTest, ThePieceStartsAQuarterSecondAfterTheRequest)
{
    music->play(welcome);
    time->advance(249);
    EXPECT_EQ(log.made, 0);
    time->advance(1);
    EXPECT_EQ(log.made, 1);
    EXPECT_EQ(log.played, std::vector<QString>{welcome});
}

// A repeat request for the piece already playing is ignored, even 1000 ms later. A different piece
// reuses the same player, so made stays 1 while played gains the second path.
TEST_F(MusicServiceTest, AskingAgainForTheSamePieceKeepsTheOnePlayerOnIt)
{
    music->play(welcome);
    time->advance(250);
    music->play(welcome);
    time->advance(1000);
    EXPECT_EQ(log.made, 1);
    EXPECT_EQ(log.played.size(), 1u);
    music->play(closing);
    time->advance(250);
    EXPECT_EQ(log.made, 1);
    EXPECT_EQ(log.played, (std::vector<QString>{welcome, closing}));
}

TEST_F(MusicServiceTest, MissingFileNeverReachesThePlayer)
{
    // No file at this path, so the request is dropped before any player is made.
    music->play(builtPiece("absent.mp3"));
    time->advance(1000);
    EXPECT_EQ(log.made, 0);
}

TEST_F(MusicServiceTest, CloseBeforeTheStartLeavesNothingPlaying)
{
    music->play(closing);
    time->advance(100);
    music->closeAll();
    time->advance(1000);
    EXPECT_EQ(log.made, 0);
    // closeAll inside the 250 ms delay cancels the pending start and leaves no active timer in the
    // scheduler.
    EXPECT_EQ(time->activeCount(), 0);
}

TEST_F(MusicServiceTest, CloseStopsThePlayerAndTheSamePieceCanPlayAgain)
{
    music->play(welcome);
    time->advance(250);
    music->closeAll();
    // closeAll stops the running player once. The same path can then play again on that player:
    // made stays 1 while played reaches 2.
    EXPECT_EQ(log.stops, 1);
    music->play(welcome);
    time->advance(250);
    EXPECT_EQ(log.made, 1);
    EXPECT_EQ(log.played.size(), 2u);
}

// Stopping a player that could not read its file stalls it for a second, so
// the close lets it go unstopped, and the next piece plays on a new one.
TEST_F(MusicServiceTest, UndecodableFileIsLetGoUnstoppedAndTheNextPieceGetsANewPlayer)
{
    log.failNext = true;
    music->play(welcome);
    time->advance(250);
    music->closeAll();
    // The failing player gets no stop but is destroyed, and the next piece makes a second player.
    EXPECT_EQ(log.stops, 0);
    EXPECT_EQ(log.destroyed, 1);
    music->play(closing);
    time->advance(250);
    EXPECT_EQ(log.made, 2);
    EXPECT_EQ(log.played.back(), closing);
}

// While noBackend holds, the factory returns null on every request, and play and closeAll carry on
// without a player. Once it is cleared, the next request makes a player and plays.
TEST_F(MusicServiceTest, NoSoundBackendRunsOnSilently)
{
    noBackend = true;
    music->play(welcome);
    time->advance(250);
    music->play(closing);
    time->advance(250);
    music->closeAll();
    EXPECT_EQ(log.made, 0);
    noBackend = false;
    music->play(welcome);
    time->advance(250);
    EXPECT_EQ(log.played, std::vector<QString>{welcome});
}

}  // namespace
}  // namespace varendil::testing
