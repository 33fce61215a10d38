#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "platform/devices.h"
#include "platform/services.h"

namespace varendil::platform {

// The music service. One player serves the whole program and is made only when
// a piece is first asked for, a moment after the request, so the window that
// asked paints first. Play returns at once; a piece plays once. With no player
// to be had (no sound backend) the program runs on silently.
class QtMusic final : public MusicService {
public:
    // Where players come from: the sound module for the program.
    using PlayerSource = std::function<std::unique_ptr<PiecePlayer>()>;

    // The pause between the request and the player's start runs on the given
    // scheduler, which the service keeps for itself.
    QtMusic(std::unique_ptr<Scheduler> clock, PlayerSource players, int startDelayMs = 250);
    ~QtMusic() override;
    QtMusic(const QtMusic&) = delete;
    QtMusic& operator=(const QtMusic&) = delete;

    void play(const QString& path) override;
    void closeAll() override;

private:
    void start();
    void cancelStart();

    std::unique_ptr<Scheduler> clock_;
    PlayerSource players_;
    int startDelayMs_;
    QString current_;
    int pendingStart_ = 0;
    std::unique_ptr<PiecePlayer> player_;
};

}  // namespace varendil::platform
