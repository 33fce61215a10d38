#include "editor/finder.h"

#include <algorithm>

namespace varendil {

FindResult findInText(const QString& text, int from, const QString& what, bool ignoreCase)
{
    const int last = int(text.size());
    const int n = int(what.size());
    const int start = std::clamp(from, 0, last);
    if (n == 0) {
        return FindResult{false, start, 0};
    }
    if (!ignoreCase) {
        const qsizetype at = text.indexOf(what, start, Qt::CaseSensitive);
        return at < 0 ? FindResult{false, last, 0} : FindResult{true, int(at), n};
    }
    // Each compared piece is upper-cased on its own, never case-folded. Where
    // upper-casing keeps every length, the whole text upper-cased at once gives
    // the same pieces; otherwise (a ß that becomes SS) each piece is upper-cased.
    const QString upper = text.toUpper();
    if (upper.size() == text.size()) {
        const qsizetype at = upper.indexOf(what, start, Qt::CaseSensitive);
        return at < 0 ? FindResult{false, last, 0} : FindResult{true, int(at), n};
    }
    // A piece near the end is shorter, as a selection past the end is cut short.
    for (int p = start; p <= last; ++p) {
        const QString piece = text.mid(p, n);
        if (piece.toUpper() == what) {
            return FindResult{true, p, int(piece.size())};
        }
    }
    return FindResult{false, last, 0};
}

}  // namespace varendil
