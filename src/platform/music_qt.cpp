#include "platform/music_qt.h"

#include <QFileInfo>

namespace varendil::platform {

QtMusic::QtMusic(std::unique_ptr<Scheduler> clock, PlayerSource players, int startDelayMs)
    : clock_(std::move(clock)), players_(std::move(players)), startDelayMs_(startDelayMs)
{
}

QtMusic::~QtMusic()
{
    closeAll();
    player_.reset();
}

void QtMusic::play(const QString& path)
{
    // A player handed a file it cannot open stalls when it is stopped later, so
    // it only ever gets files that are there.
    if (!QFileInfo(path).isFile()) {
        return;
    }
    // The piece already held plays on (or has played to its end); asking again
    // never starts a second, overlapping one.
    if (path == current_) {
        return;
    }
    current_ = path;
    cancelStart();
    pendingStart_ = clock_->start(startDelayMs_, [this] {
        cancelStart();
        start();
    });
}

void QtMusic::cancelStart()
{
    if (pendingStart_ != 0) {
        clock_->stop(pendingStart_);
        pendingStart_ = 0;
    }
}

void QtMusic::start()
{
    if (!player_) {
        player_ = players_();
        if (!player_) {
            return;
        }
    }
    player_->play(current_);
}

void QtMusic::closeAll()
{
    cancelStart();
    current_.clear();
    if (!player_) {
        return;
    }
    if (player_->failed()) {
        // It plays nothing and would stall on a stop; the next piece gets a new one.
        player_.reset();
        return;
    }
    player_->stop();
}

}  // namespace varendil::platform
