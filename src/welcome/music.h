#pragma once

#include <QString>

namespace varendil {

// The two pieces of music: the welcome window's and the credits window's.
enum class MusicPiece { Welcome, Closing };

// The music steps of a window's activation: looks the piece up where the
// program's shipped files are, at every call, so a file put in place while the
// program runs is found next time; plays it, or shows the window's message
// about the missing file once.
void startMusic(MusicPiece piece);

// Stops every piece the program plays.
void closeAllMusic();

// The file name each piece is looked up by.
QString musicFileName(MusicPiece piece);

// The message shown when the piece's file is missing, in the language selected
// at the time of the call (the welcome window's holds both languages).
QString missingMusicMessage(MusicPiece piece);

}  // namespace varendil
