#pragma once

#include <QByteArray>
#include <QString>

#include "content/outcomes.h"

namespace varendil {

// Whether a picture window is on the screen. One that is not loaded is not, and
// asking never loads it.
bool pictureWindowShown(PictureWindow window);

// The whole stamp file: one line and its CR LF, always in UTF-8.
QByteArray stampFileBytes(const QString& date, const QString& time);

// Reading a stamp never takes more than this from the start of the file.
inline constexpr qint64 kStampHeadBytes = 4096;
// The date line is a single short line of the command row.
inline constexpr int kDateLineMaxLength = 200;

// The first line of a stamp file, from the bytes at its start: UTF-8 when they
// are valid UTF-8, else Windows-1252 (what the Windows program wrote), with
// control characters made visible and the line shortened for the date label.
QString stampFirstLine(const QByteArray& head);

}  // namespace varendil
