#pragma once

#include <QString>

namespace varendil {

// Where a search of the editor's text leaves the selection.
struct FindResult {
    bool found = false;
    int selStart = 0;
    int selLength = 0;
};

// The editor's search over its text: the first occurrence of `what` at or after
// `from`, with no wrap-around. With ignoreCase both sides compare upper-cased
// (`what` is expected in its upper-case form already). A miss leaves the caret
// at the end of the text. Positions count a line end as CR LF, as the text does.
FindResult findInText(const QString& text, int from, const QString& what, bool ignoreCase);

}  // namespace varendil
