/*
 * Decodes Windows-1252 and UTF-8 bytes into a QString, choosing the encoding for each line
 * separately. Each public function reserves one UTF-16 unit per input byte, plus the cut mark in
 * decodeLine. It fills that space through the append helpers, which return the end of what they
 * wrote, and then truncates to that end. This works because neither encoding ever gives more units
 * than bytes.
 */
#include "platform/windows1252.h"

#include <QStringDecoder>
#include <algorithm>
#include <array>

namespace varendil::platform {

namespace {

// Where Windows-1252 differs from Latin-1; zero marks the unassigned bytes.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

QChar* appendWindows1252(QChar* out, QByteArrayView bytes, UnassignedBytes unassigned)
{
    // A zero here stands for OwnCodePoint; the loop below then falls back to the byte's own value.
    const char16_t missing = unassigned == UnassignedBytes::Replacement ? char16_t(0xFFFD) : char16_t(0);
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        // Every byte outside 0x80..0x9F has the same code point as in Latin-1, so it passes
        // through as its own value.
        if (b < 0x80 || b >= 0xA0) {
            *out++ = QChar(b);
            continue;
        }
        // b is 0x80..0x9F here, so b - 0x80 indexes 0..31. An unassigned b becomes U+FFFD with
        // Replacement, or the code point equal to b with OwnCodePoint.
        const char16_t mapped = kHigh[std::size_t(b - 0x80)];
        *out++ = QChar(mapped != 0 ? mapped : (missing != 0 ? missing : char16_t(b)));
    }
    return out;
}

QChar* appendUtf8(QChar* out, QByteArrayView bytes)
{
    // Stateless makes each call decode on its own. ConvertInitialBom keeps a leading byte order
    // mark as U+FEFF instead of dropping it.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return utf8.appendToBuffer(out, bytes);
}

// Never more characters than bytes, in either encoding.
QChar* appendLine(QChar* out, QByteArrayView line, UnassignedBytes unassigned)
{
    return line.isValidUtf8() ? appendUtf8(out, line) : appendWindows1252(out, line, unassigned);
}

// The longest prefix of valid UTF-8 that gives at most `maxLength` UTF-16
// units and ends between two characters.
QByteArrayView utf8Prefix(QByteArrayView line, qsizetype maxLength)
{
    // Only called on valid UTF-8, so a lead byte alone gives its sequence length, and a 4-byte
    // sequence takes two units. Example, maxLength 3 and the bytes of "aé" then a 4-byte
    // character: a takes 1 unit and é 1 more (2 bytes); the last would reach 4 > 3, so the prefix
    // is 3 bytes.
    qsizetype units = 0;
    qsizetype end = 0;
    while (end < line.size()) {
        const auto lead = static_cast<unsigned char>(line[end]);
        const qsizetype bytes = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        const qsizetype width = bytes == 4 ? 2 : 1;
        if (units + width > maxLength) {
            break;
        }
        units += width;
        end += bytes;
    }
    return line.first(end);
}

}  // namespace

QString fromWindows1252(QByteArrayView bytes, UnassignedBytes unassigned)
{
    QString text(bytes.size(), Qt::Uninitialized);
    appendWindows1252(text.data(), bytes, unassigned);
    return text;
}

QString decodeLine(QByteArrayView line, UnassignedBytes unassigned, qsizetype maxLength, QStringView cutMark)
{
    const bool utf8 = line.isValidUtf8();
    // The whole line decides its encoding; only the part shown is decoded.
    const qsizetype whole = line.size();
    // A negative maxLength means no limit. The test compares bytes with characters, so it only
    // filters: a UTF-8 line longer in bytes may still fit, and then utf8Prefix returns it whole
    // and cut stays false.
    if (maxLength >= 0 && whole > maxLength) {
        line = utf8 ? utf8Prefix(line, maxLength) : line.first(maxLength);
    }
    const bool cut = line.size() < whole;
    QString text(line.size() + (cut ? cutMark.size() : 0), Qt::Uninitialized);
    QChar* end = utf8 ? appendUtf8(text.data(), line) : appendWindows1252(text.data(), line, unassigned);
    if (cut) {
        end = std::copy(cutMark.cbegin(), cutMark.cend(), end);
    }
    text.truncate(end - text.constData());
    return text;
}

QString decodeLines(QByteArrayView bytes, UnassignedBytes unassigned)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    if (bytes.isValidUtf8()) {
        out = appendUtf8(out, bytes);
    } else {
        // In a mixed file each run of other bytes is decoded as its own line, and the CR and LF
        // run after it goes through appendWindows1252, which maps them to themselves.
        const auto isLineEnd = [](char ch) { return ch == '\r' || ch == '\n'; };
        auto at = bytes.begin();
        while (at != bytes.end()) {
            const auto end = std::find_if(at, bytes.end(), isLineEnd);
            out = appendLine(out, QByteArrayView(at, end), unassigned);
            const auto next = std::find_if_not(end, bytes.end(), isLineEnd);
            out = appendWindows1252(out, QByteArrayView(end, next), unassigned);
            at = next;
        }
    }
    // The line ends in place: never longer, a CR LF becomes one character.
    QChar* kept = text.data();
    // Rewrites in place behind the reader; kept never passes in. Example: a, CR, LF, b becomes a,
    // separator, b.
    for (const QChar* in = text.constData(); in != out; ++in) {
        const QChar ch = *in;
        if (ch == u'\r' || ch == u'\n') {
            if (ch == u'\r' && in + 1 != out && in[1] == u'\n') {
                ++in;
            }
            *kept++ = QChar::ParagraphSeparator;
        } else {
            *kept++ = ch;
        }
    }
    text.truncate(kept - text.constData());
    return text;
}

}  // namespace varendil::platform
