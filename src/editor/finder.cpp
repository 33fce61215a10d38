#include "editor/finder.h"

#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <type_traits>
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
    const char16_t* units() const { return s_; }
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

// The paragraph separator that stands between two of the document's paragraphs.
class ParagraphEnd {
public:
    qsizetype size() const { return 1; }
    char16_t operator[](qsizetype) const { return char16_t(QChar::ParagraphSeparator); }
};

// The units of the text whose capital is `capital`, when they are few: a
// paragraph can then be skipped over up to the next of them far faster than
// the matcher steps through it. None is a surrogate half, whose capital
// depends on its partner.
class FirstUnits {
public:
    static constexpr std::size_t kMost = 4;

    explicit FirstUnits(char16_t capital)
    {
        if (QChar::isSurrogate(capital)) {
            return;
        }
        const std::vector<char16_t>& upper = upperTable();
        std::size_t count = 0;
        for (std::size_t c = 0; c < upper.size(); ++c) {
            if (upper[c] == capital && !QChar::isSurrogate(char32_t(c))) {
                if (count == kMost) {
                    return;
                }
                units_[count++] = char16_t(c);
            }
        }
        // Repeated, so that every slot is looked for and none adds a unit.
        for (std::size_t i = count; count > 0 && i < kMost; ++i) {
            units_[i] = units_[0];
        }
        usable_ = count > 0;
    }

    bool usable() const { return usable_; }

    // Where the first of them lies in s[from, size), or size.
    qsizetype next(const char16_t* s, qsizetype from, qsizetype size) const
    {
        for (; from < size; ++from) {
            const char16_t u = s[from];
            if (u == units_[0] || u == units_[1] || u == units_[2] || u == units_[3]) {
                return from;
            }
        }
        return size;
    }

private:
    std::array<char16_t, kMost> units_{};
    bool usable_ = false;
};

// Knuth, Morris and Pratt: each unit of the text is looked at once, whatever
// the text and the searched word hold. The text may come in pieces, one after
// another, and a match may run across them.
class Matcher {
public:
    explicit Matcher(QStringView what) : what_(what), fallback_(std::size_t(what.size()), 0)
    {
        for (qsizetype i = 1, k = 0; i < what.size(); ++i) {
            while (k > 0 && what[i] != what[k]) {
                k = fallback_[std::size_t(k - 1)];
            }
            if (what[i] == what[k]) {
                ++k;
            }
            fallback_[std::size_t(i)] = k;
        }
    }

    // The next piece, from `start` on, its first unit at `base` in the whole
    // text: where the first match starts in the whole text, or -1.
    template <class Text>
    qsizetype feed(const Text& text, qsizetype start, qsizetype base)
    {
        // Kept in locals for the loop, which runs once per unit of the text.
        const qsizetype n = what_.size();
        const char16_t* what = reinterpret_cast<const char16_t*>(what_.utf16());
        const char16_t first = what[0];
        qsizetype matched = matched_;
        const FirstUnits* skip = nullptr;
        if constexpr (std::is_same_v<Text, UpperCasedText>) {
            skip = firstUnits().usable() ? &*firstUnits_ : nullptr;
        }
        for (qsizetype p = start; p < text.size(); ++p) {
            if constexpr (std::is_same_v<Text, UpperCasedText>) {
                // Each unit is still looked at once: either here or below.
                if (matched == 0 && skip) {
                    p = skip->next(text.units(), p, text.size());
                    if (p == text.size()) {
                        break;
                    }
                }
            }
            const char16_t c = text[p];
            if (matched == 0) {
                if (c != first) {
                    continue;
                }
                matched = 1;
            } else {
                while (matched > 0 && c != what[matched]) {
                    matched = fallback_[std::size_t(matched - 1)];
                }
                if (c == what[matched]) {
                    ++matched;
                }
            }
            if (matched == n) {
                matched_ = 0;
                return base + p + 1 - n;
            }
        }
        matched_ = matched;
        return -1;
    }

    // The next piece does not follow on from the one before.
    void restart() { matched_ = 0; }

private:
    // Looked for only by a search that ignores capitals.
    const FirstUnits& firstUnits()
    {
        if (!firstUnits_) {
            firstUnits_.emplace(what_[0].unicode());
        }
        return *firstUnits_;
    }

    QStringView what_;
    std::vector<qsizetype> fallback_;
    std::optional<FirstUnits> firstUnits_;
    qsizetype matched_ = 0;
};

template <class Text>
qsizetype firstMatch(const Text& text, qsizetype start, QStringView what)
{
    return Matcher(what).feed(text, start, 0);
}

// One paragraph of the document, with its end when another follows, fed to
// the matcher as the document's raw text holds them.
qsizetype feedParagraph(Matcher& matcher, QStringView text, qsizetype start, qsizetype base, bool ended,
                        bool ignoreCase, bool lineSeparatorsEndLines)
{
    qsizetype at = -1;
    if (lineSeparatorsEndLines) {
        at = ignoreCase ? matcher.feed(LineEndsAlike(UpperCasedText(text)), start, base)
                        : matcher.feed(LineEndsAlike(PlainText(text)), start, base);
    } else {
        at = ignoreCase ? matcher.feed(UpperCasedText(text), start, base)
                        : matcher.feed(PlainText(text), start, base);
    }
    if (at < 0 && ended) {
        at = matcher.feed(ParagraphEnd(), 0, base + text.size());
    }
    return at;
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

FindResult findInDocument(const QTextDocument& document, int from, QStringView what, bool ignoreCase,
                          bool lineSeparatorsEndLines)
{
    const qsizetype last = std::max(0, document.characterCount() - 1);
    const qsizetype start = std::clamp<qsizetype>(from, 0, last);
    if (what.isEmpty()) {
        return FindResult{false, int(start), 0};
    }
    // Only a searched text with a line end in it can match across a
    // paragraph's end; any other is looked for in each paragraph alone.
    const bool acrossLineEnds = what.contains(QChar::ParagraphSeparator);
    Matcher matcher(what);
    for (QTextBlock block = document.findBlock(int(start)); block.isValid(); block = block.next()) {
        const QString text = block.text();
        const qsizetype base = block.position();
        const qsizetype at = std::max<qsizetype>(start - base, 0);
        qsizetype found = -1;
        if (acrossLineEnds) {
            found = feedParagraph(matcher, text, at, base, block.next().isValid(), ignoreCase,
                                  lineSeparatorsEndLines);
        } else if (ignoreCase) {
            matcher.restart();
            found = matcher.feed(UpperCasedText(text), at, base);
        } else {
            const qsizetype inParagraph = text.indexOf(what, at, Qt::CaseSensitive);
            found = inParagraph < 0 ? -1 : base + inParagraph;
        }
        if (found >= 0) {
            return FindResult{true, int(found), int(what.size())};
        }
    }
    return miss(last);
}

}  // namespace varendil
