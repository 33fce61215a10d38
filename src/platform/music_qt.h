#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include "platform/services.h"

#include <QAudioOutput>
#include <QMediaPlayer>

namespace varendil::platform {

// The music service on Qt Multimedia. One player serves the whole program and
// is made only when a piece is first asked for, a moment after the request, so
// the window that asked paints first. Play returns at once; a piece plays once.
class QtMusic final : public MusicService {
public:
    // The pause between the request and the player's start.
    explicit QtMusic(int startDelayMs = 250);
    ~QtMusic() override;

    void play(const QString& path) override;
    void closeAll() override;

    // The one player, once made; for tests that watch it decode.
    QMediaPlayer* player() const { return player_; }
    // The piece the player holds or is about to take; empty after closeAll.
    const QString& current() const { return current_; }

private:
    void start(unsigned request);

    int startDelayMs_;
    QString current_;
    unsigned request_ = 0;
    // The application owns the player, so one still alive when the program
    // ends goes with the application rather than after it.
    QPointer<QAudioOutput> output_;
    QPointer<QMediaPlayer> player_;
    // Pending starts die with the service.
    QObject guard_;
};

}  // namespace varendil::platform
