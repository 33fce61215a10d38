#pragma once

#include <QtGlobal>
#include <memory>

class QFont;
class QPrinter;
class QString;

namespace varendil::platform {

struct CommonDialogState;

// One piece of music at a time on the system's sound.
class PiecePlayer {
public:
    virtual ~PiecePlayer() = default;
    // Starts the file from its beginning; it plays once.
    virtual void play(const QString& path) = 0;
    // Stops and lets go of the file.
    virtual void stop() = 0;
    // The file could not be read or decoded; such a player plays nothing.
    virtual bool failed() const = 0;
    virtual bool playing() const = 0;
    // The piece's length once the player has read it, else 0.
    virtual qint64 durationMs() const = 0;
};

// Sound and printing. Qt Multimedia and Qt Print Support bring dozens of
// libraries of their own, so they live in a module of the program that is
// loaded the first time a piece plays or something is printed, never at start.
class Devices {
public:
    virtual ~Devices() = default;
    // A new player, or none when the system has no sound backend to play with.
    virtual std::unique_ptr<PiecePlayer> makePiecePlayer() = 0;
    // A device to play through. Without one a player still decodes its piece,
    // on threads of its own, for nobody to hear.
    virtual bool hasSoundOutput() = 0;
    // The printer dialog on the printer kept for the whole run.
    virtual bool choosePrinter(CommonDialogState& state) = 0;
    // Wrapped to the page width and cut into pages, on that printer.
    virtual void printText(const QString& text, const QFont& font) = 0;
    virtual QPrinter& printer() = 0;
};

// The module found beside the executable, loaded on the first call; none when
// it is missing or does not load, and then the program goes on without sound
// and without printing.
Devices* devices();

}  // namespace varendil::platform

// What the module exports, and the name the loader looks it up by.
#define VARENDIL_DEVICES_ENTRY varendil_devices
extern "C" varendil::platform::Devices* VARENDIL_DEVICES_ENTRY();
