#pragma once

#include <QByteArray>
#include <QStringList>

namespace varendil {

// The stories of a stories file, one per line, in file order. A line ends at
// CR LF, and also at a lone LF or CR, so a file edited on any system reads the
// same; a final line end adds no empty story, an empty line in the middle is an
// empty story. The bytes are UTF-8 when they are valid UTF-8, else Windows-1252,
// the code page the stories were first written in.
QStringList parseStoriesFile(const QByteArray& bytes);

}  // namespace varendil
