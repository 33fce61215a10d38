#pragma once

#include <QString>
#include <cstdio>
#include <cstdlib>

// What every text the program takes from outside bytes must be, whatever the bytes.
namespace varendil::fuzz {

[[noreturn]] inline void fail(const char* what)
{
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

inline void check(bool holds, const char* what)
{
    if (!holds) {
        fail(what);
    }
}

// No lone half of a surrogate pair anywhere in the text.
inline bool wholeSurrogatePairs(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate()) {
            if (i + 1 >= text.size() || !text[i + 1].isLowSurrogate()) {
                return false;
            }
            ++i;
        } else if (text[i].isLowSurrogate()) {
            return false;
        }
    }
    return true;
}

inline bool noControlCharacters(const QString& text)
{
    for (const QChar ch : text) {
        if (ch.category() == QChar::Other_Control) {
            return false;
        }
    }
    return true;
}

}  // namespace varendil::fuzz
