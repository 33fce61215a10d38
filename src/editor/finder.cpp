#include "editor/finder.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace varendil {

namespace {

// The upper-case form of every character of the basic plane that upper-cases to
// exactly one character; the others (ß, ligatures, surrogate halves) are marked.
struct UpperTable {
    std::vector<char16_t> upper = std::vector<char16_t>(0x10000);
    std::vector<bool> single = std::vector<bool>(0x10000);
    UpperTable()
    {
        for (int c = 0; c < 0x10000; ++c) {
            const QChar ch{char16_t(c)};
            if (ch.isSurrogate()) {
                continue;
            }
            const QString u = QString(ch).toUpper();
            if (u.size() == 1) {
                upper[std::size_t(c)] = u.front().unicode();
                single[std::size_t(c)] = true;
            }
        }
    }
};

const UpperTable& upperTable()
{
    static const auto table = std::make_unique<UpperTable>();
    return *table;
}

FindResult miss(int last)
{
    return FindResult{false, last, 0};
}

// Each compared piece is upper-cased on its own, never case-folded: the
// general way, for texts holding characters whose capitals are longer.
FindResult findUpperCasedPieces(const QString& text, int start, const QString& what)
{
    const int last = int(text.size());
    const int n = int(what.size());
    const QString upper = text.toUpper();
    if (upper.size() == text.size()) {
        const qsizetype at = upper.indexOf(what, start, Qt::CaseSensitive);
        return at < 0 ? miss(last) : FindResult{true, int(at), n};
    }
    // A piece near the end is shorter, as a selection past the end is cut short.
    for (int p = start; p <= last; ++p) {
        const QString piece = text.mid(p, n);
        if (piece.toUpper() == what) {
            return FindResult{true, p, int(piece.size())};
        }
    }
    return miss(last);
}

}  // namespace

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
        return at < 0 ? miss(last) : FindResult{true, int(at), n};
    }
    // Where every character keeps its length in capitals, a piece upper-cased
    // is its characters upper-cased one by one: one pass, no copy of the text.
    const UpperTable& table = upperTable();
    const char16_t* s = reinterpret_cast<const char16_t*>(text.constData());
    const char16_t* w = reinterpret_cast<const char16_t*>(what.constData());
    for (int p = start; p < last; ++p) {
        if (!table.single[s[p]]) {
            return findUpperCasedPieces(text, start, what);
        }
    }
    for (int p = start; p + n <= last; ++p) {
        int k = 0;
        while (k < n && table.upper[s[p + k]] == w[k]) {
            ++k;
        }
        if (k == n) {
            return FindResult{true, p, n};
        }
    }
    return miss(last);
}

}  // namespace varendil
