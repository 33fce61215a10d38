#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QPluginLoader>
#include <QPointer>
#include <QUrl>

#include "devices/devices_parts.h"

namespace varendil::devices {
namespace {

// Qt Multimedia ends the program when a player is made with no backend to
// play through (none installed, a system that packages it apart, or
// QT_MEDIA_BACKEND naming one that is not there), so the backend is looked
// for first, as Qt looks for it.
bool soundBackendAvailable()
{
    static const bool available = [] {
        const QString wanted = qEnvironmentVariable("QT_MEDIA_BACKEND");
        for (const QString& folder : QCoreApplication::libraryPaths()) {
            const QDir backends(folder + QStringLiteral("/multimedia"));
            for (const QString& file : backends.entryList(QDir::Files)) {
                QPluginLoader backend(backends.filePath(file));
                const QJsonArray keys = backend.metaData()
                                            .value(QStringLiteral("MetaData"))
                                            .toObject()
                                            .value(QStringLiteral("Keys"))
                                            .toArray();
                const bool chosen = wanted.isEmpty() ? !keys.isEmpty() : keys.contains(wanted);
                if (chosen && backend.load()) {
                    return true;
                }
            }
        }
        return false;
    }();
    return available;
}

class MediaPiecePlayer final : public platform::PiecePlayer {
public:
    // The application owns both, so a player left to it goes with the
    // application rather than after it.
    MediaPiecePlayer()
        : output_(new QAudioOutput(QCoreApplication::instance())),
          player_(new QMediaPlayer(QCoreApplication::instance()))
    {
        player_->setAudioOutput(output_);
    }
    ~MediaPiecePlayer() override
    {
        // A player that could not read its file stalls for a second on any
        // stop or change of source; it plays nothing, so it is left to the
        // application as it is.
        if (failed()) {
            return;
        }
        delete player_.data();
        delete output_.data();
    }
    MediaPiecePlayer(const MediaPiecePlayer&) = delete;
    MediaPiecePlayer& operator=(const MediaPiecePlayer&) = delete;

    void play(const QString& path) override
    {
        player_->stop();
        player_->setSource(QUrl::fromLocalFile(path));
        player_->play();
    }
    void stop() override
    {
        player_->stop();
        player_->setSource(QUrl());
    }
    bool failed() const override { return player_ && player_->error() != QMediaPlayer::NoError; }
    bool playing() const override
    {
        return player_ && player_->playbackState() == QMediaPlayer::PlayingState;
    }
    qint64 durationMs() const override { return player_ ? player_->duration() : 0; }

private:
    QPointer<QAudioOutput> output_;
    QPointer<QMediaPlayer> player_;
};

}  // namespace

std::unique_ptr<platform::PiecePlayer> makeMediaPiecePlayer()
{
    if (!soundBackendAvailable()) {
        return nullptr;
    }
    return std::make_unique<MediaPiecePlayer>();
}

bool soundOutputAvailable()
{
    return soundBackendAvailable() && !QMediaDevices::defaultAudioOutput().isNull();
}

}  // namespace varendil::devices
