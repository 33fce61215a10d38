#include "platform/music_qt.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>

namespace varendil::platform {

QtMusic::QtMusic(int startDelayMs) : startDelayMs_(startDelayMs) {}

QtMusic::~QtMusic()
{
    closeAll();
    delete player_.data();
    delete output_.data();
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
    const unsigned request = ++request_;
    QTimer::singleShot(startDelayMs_, Qt::CoarseTimer, &guard_, [this, request] { start(request); });
}

void QtMusic::start(unsigned request)
{
    // Closed, or replaced by another piece, while waiting.
    if (request != request_ || current_.isEmpty()) {
        return;
    }
    if (!player_) {
        output_ = new QAudioOutput(QCoreApplication::instance());
        player_ = new QMediaPlayer(QCoreApplication::instance());
        player_->setAudioOutput(output_);
    }
    player_->stop();
    player_->setSource(QUrl::fromLocalFile(current_));
    player_->play();
}

void QtMusic::closeAll()
{
    ++request_;
    current_.clear();
    if (!player_) {
        return;
    }
    if (player_->error() != QMediaPlayer::NoError) {
        // A player that could not read its file stalls for a second on any
        // stop or change of source; it plays nothing, so it is set aside as it
        // is, and the next piece gets a new one.
        player_ = nullptr;
        output_ = nullptr;
        return;
    }
    player_->stop();
    player_->setSource(QUrl());
}

}  // namespace varendil::platform
