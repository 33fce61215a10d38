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

}  // namespace varendil::platform
