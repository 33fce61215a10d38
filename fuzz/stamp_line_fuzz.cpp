/*
 * Fuzzes stampFirstLine with any bytes, checking that its line stays within kDateLineMaxLength,
 * holds no control character or half surrogate pair, and is the same when read twice. It then
 * checks that only the first kStampHeadBytes count, and that a plain printable ASCII first line
 * comes back unchanged, cut at the limit.
 */
#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "main_window/rune_stamp.h"
#include "properties.h"

using namespace varendil;
using varendil::fuzz::check;

// The first line of a stamp file from any bytes at all.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString line = stampFirstLine(bytes);

    check(line.size() <= kDateLineMaxLength, "the line is at most 200 characters");
    check(fuzz::noControlCharacters(line), "the line holds no control character");
    check(fuzz::wholeSurrogatePairs(line), "the line holds no half surrogate pair");
    check(stampFirstLine(bytes) == line, "reading twice gives the same line");

    const QByteArray head = bytes.left(kStampHeadBytes);
    check(stampFirstLine(head) == line, "bytes past 4 KiB change nothing");
    if (bytes.size() >= kStampHeadBytes) {
        // Added only when the head is full, since a shorter input would take these bytes into its
        // head.
        check(stampFirstLine(head + QByteArray("\xff\xfe\r\n\x00 tail", 10)) == line,
              "bytes appended past 4 KiB change nothing");
    }

    // A plain printable ASCII first line comes back as it stands, cut at the limit.
    qsizetype end = 0;
    // The scan stops at the first CR or LF; "AB\r\nC" gives end 2, so the expected line is "AB".
    while (end < head.size() && head[end] != '\r' && head[end] != '\n') {
        ++end;
    }
    bool plain = true;
    for (qsizetype i = 0; i < end && plain; ++i) {
        // A byte of 0x80 or above fails one bound whether char is signed or not, so it makes the
        // line not plain.
        plain = head[i] >= 0x20 && head[i] < 0x7f;
    }
    if (plain) {
        check(line == QString::fromLatin1(head.left(qMin<qsizetype>(end, kDateLineMaxLength))),
              "a printable ASCII line is kept as it stands");
    }
    return 0;
}
