#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

#include "editor/diary_document.h"
#include "properties.h"

using namespace varendil;
using varendil::fuzz::check;

namespace {

qsizetype lineEndCharacters(QStringView text)
{
    return text.count(QLatin1Char('\r')) + text.count(QLatin1Char('\n'));
}

}  // namespace

// Any bytes opened as a diary document, and any text saved and opened again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    const QString opened = decodeDiaryDocument(bytes);
    check(fuzz::wholeSurrogatePairs(opened), "an opened document holds no half surrogate pair");
    check(opened.isEmpty() == bytes.isEmpty() || bytes == "\xEF\xBB\xBF", "only an empty file opens empty");
    const bool lastLineEnded = opened.endsWith(QLatin1Char('\r')) || opened.endsWith(QStringLiteral("\r\n"));
    check(opened.isEmpty() || lastLineEnded, "the last line ends in CR LF or CR too");
    const qsizetype added = bytes.endsWith('\r') || bytes.endsWith("\r\n") || opened.isEmpty() ? 0 : 2;
    check(lineEndCharacters(opened) == bytes.count('\r') + bytes.count('\n') + added,
          "every line end of the file stays as it was");
    check(decodeDiaryDocument(encodeDiaryDocument(opened)) == opened + QStringLiteral("\r\n"),
          "an opened document saved and opened again gains one CR LF");

    // The same bytes as text the user typed, which may hold lone CRs and LFs.
    const QString typed = QString::fromUtf8(bytes);
    check(decodeDiaryDocument(encodeDiaryDocument(typed)) == typed + QStringLiteral("\r\n"),
          "typed text saved and opened gives the text and one CR LF");
    return 0;
}
