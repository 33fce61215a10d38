#pragma once

#include <QString>
#include <functional>

class QIODevice;

namespace varendil::platform {

// Gives a file's new bytes into the device; false gives up the save. A save may
// ask more than once (a first pass only counts the bytes), so every call must
// give the same bytes.
using ByteWriter = std::function<bool(QIODevice& out)>;

enum class SaveResult {
    Saved,
    Failed,
    // A save that had to write over the file itself found nowhere to keep the
    // old text meanwhile, and left the file as it was.
    NoPlaceForOldText,
};

// Saves over a file so that, whatever happens, it ends holding its old bytes
// or the new ones, whole.
//
// The new bytes go into a file beside it, which takes the old one's owner,
// group, mode and extended attributes (its ACL among them) and is renamed over
// it. Where that would lose something (a second name, a group or owner this
// user may not give, an attribute that will not copy) or the folder takes no
// new files, the file is written in place instead: its new length is reserved
// first, so a full disk fails before a byte changes, and its old bytes are kept
// in `keptFolder` until the new ones are on the disk. A link is followed to the
// normal file it names; a pipe or device of that name is replaced.
SaveResult saveFileSafely(const QString& path, const ByteWriter& write, const QString& keptFolder);

// Puts back the old bytes an in-place save of the file kept aside and did not
// live to take away; true when there was nothing to put back or it is back.
bool recoverInterruptedSave(const QString& path, const QString& keptFolder);

// Where the program keeps those old bytes: the user's own data folder.
QString keptCopiesFolder();

}  // namespace varendil::platform
