#pragma once

#include <QByteArrayView>
#include <QString>

namespace varendil::platform {

// Files written by the Windows program are in its ANSI code page, Windows-1252.
// Five of its bytes are unassigned: a reader of short lines shows them as the
// replacement character; the diary keeps their own code points, as the system's
// conversion did, so nothing of an old document is lost.
enum class UnassignedBytes { Replacement, OwnCodePoint };

QString fromWindows1252(QByteArrayView bytes, UnassignedBytes unassigned = UnassignedBytes::Replacement);

// The reader of text files that may mix both encodings, as a document written
// in UTF-8 with one old line pasted in does: a line that is valid UTF-8 is
// read as UTF-8, any other as Windows-1252, so one bad byte spoils one line at
// most. A byte order mark is text here; the caller drops the file's own.
//
// One line (no CR or LF in it). Past `maxLength` characters, when one is given,
// the text is cut and `cutMark` follows it.
QString decodeLine(QByteArrayView line, UnassignedBytes unassigned, qsizetype maxLength = -1,
                   QStringView cutMark = {});
// Many lines, each decided on its own, in the form a text document holds
// them: each line end (CR LF, a lone CR or a lone LF) one paragraph separator.
QString decodeLines(QByteArrayView bytes, UnassignedBytes unassigned);

}  // namespace varendil::platform
