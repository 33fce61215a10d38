#include "editor/finder.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace varendil {

namespace {

// The capital of every character of the basic plane; surrogate halves map to
// themselves and are taken in pairs apart.
struct UpperTable {
    std::vector<char16_t> upper = std::vector<char16_t>(0x10000);
    UpperTable()
    {
        for (char32_t c = 0; c < 0x10000; ++c) {
            upper[c] = QChar::isSurrogate(c) ? char16_t(c) : char16_t(QChar::toUpper(c));
        }
    }
};

const std::vector<char16_t>& upperTable()
{
    static const auto table = std::make_unique<UpperTable>();
    return table->upper;
}

// A character beyond the basic plane whose capital lies within it would change
// the text's length; none does today, and such a one would stay itself.
char32_t upperOfPair(char16_t high, char16_t low)
{
    const char32_t c = QChar::surrogateToUcs4(high, low);
    const char32_t upper = QChar::toUpper(c);
    return QChar::requiresSurrogates(upper) ? upper : c;
}

// The text upper-cased, one UTF-16 unit at a time, without a copy of it.
class UpperCasedText {
public:
    explicit UpperCasedText(QStringView text)
        : s_(reinterpret_cast<const char16_t*>(text.utf16())), size_(text.size()), table_(upperTable().data())
    {
    }
    qsizetype size() const { return size_; }
    char16_t operator[](qsizetype i) const
    {
        const char16_t c = s_[i];
        if (!QChar::isSurrogate(c)) {
            return table_[c];
        }
        if (QChar::isHighSurrogate(c) && i + 1 < size_ && QChar::isLowSurrogate(s_[i + 1])) {
            return QChar::highSurrogate(upperOfPair(c, s_[i + 1]));
        }
        if (QChar::isLowSurrogate(c) && i > 0 && QChar::isHighSurrogate(s_[i - 1])) {
            return QChar::lowSurrogate(upperOfPair(s_[i - 1], c));
        }
        return c;
    }

private:
    const char16_t* s_;
    qsizetype size_;
    const char16_t* table_;
};

// The text as it stands, one UTF-16 unit at a time.
class PlainText {
public:
    explicit PlainText(QStringView text)
        : s_(reinterpret_cast<const char16_t*>(text.utf16())), size_(text.size())
    {
    }
    qsizetype size() const { return size_; }
    char16_t operator[](qsizetype i) const { return s_[i]; }

private:
    const char16_t* s_;
    qsizetype size_;
};

// A text read with each line separator as a paragraph separator, for a document
// in which both end lines.
template <class Text>
class LineEndsAlike {
public:
    explicit LineEndsAlike(Text text) : text_(text) {}
    qsizetype size() const { return text_.size(); }
    char16_t operator[](qsizetype i) const
    {
        const char16_t c = text_[i];
        return c == QChar::LineSeparator ? char16_t(QChar::ParagraphSeparator) : c;
    }

private:
    Text text_;
};

FindResult miss(qsizetype last)
{
    return FindResult{false, int(last), 0};
}

// Knuth, Morris and Pratt: each unit of the text is looked at once, whatever
// the text and the searched word hold.
template <class Text>
qsizetype firstMatch(const Text& text, qsizetype start, QStringView what)
{
    const qsizetype n = what.size();
    std::vector<qsizetype> fallback(std::size_t(n), 0);
    for (qsizetype i = 1, k = 0; i < n; ++i) {
        while (k > 0 && what[i] != what[k]) {
            k = fallback[std::size_t(k - 1)];
        }
        if (what[i] == what[k]) {
            ++k;
        }
        fallback[std::size_t(i)] = k;
    }
    const char16_t first = what[0].unicode();
    qsizetype matched = 0;
    for (qsizetype p = start; p < text.size(); ++p) {
        const char16_t c = text[p];
        if (matched == 0) {
            if (c == first) {
                matched = 1;
            }
        } else {
            while (matched > 0 && c != what[matched].unicode()) {
                matched = fallback[std::size_t(matched - 1)];
            }
            if (c == what[matched].unicode()) {
                ++matched;
            }
        }
        if (matched == n) {
            return p + 1 - n;
        }
    }
    return -1;
}

}  // namespace

QString upperCaseEachCharacter(QStringView text)
{
    const UpperCasedText upper(text);
    QString result(text.size(), Qt::Uninitialized);
    QChar* out = result.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        out[i] = QChar(upper[i]);
    }
    return result;
}

FindResult findInText(QStringView text, int from, QStringView what, bool ignoreCase,
                      bool lineSeparatorsEndLines)
{
    const qsizetype last = text.size();
    const qsizetype start = std::clamp<qsizetype>(from, 0, last);
    if (what.isEmpty()) {
        return FindResult{false, int(start), 0};
    }
    qsizetype at = -1;
    if (lineSeparatorsEndLines && what.contains(QChar::ParagraphSeparator)) {
        at = ignoreCase ? firstMatch(LineEndsAlike(UpperCasedText(text)), start, what)
                        : firstMatch(LineEndsAlike(PlainText(text)), start, what);
    } else {
        at = ignoreCase ? firstMatch(UpperCasedText(text), start, what)
                        : text.indexOf(what, start, Qt::CaseSensitive);
    }
    return at < 0 ? miss(last) : FindResult{true, int(at), int(what.size())};
}

}  // namespace varendil
