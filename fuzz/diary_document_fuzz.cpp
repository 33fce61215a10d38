#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

#include "editor/diary_document.h"
#include "properties.h"

using namespace varendil;
using varendil::fuzz::check;

namespace {

// Every line of an opened document ends in CR LF: no CR stands alone.
bool everyCrEndsALine(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\r') && (i + 1 >= text.size() || text[i + 1] != QLatin1Char('\n'))) {
            return false;
        }
    }
    return true;
}

// What an open gives back of a text the editor saved: each lone CR as CR LF, then one CR LF more.
QString reopened(const QString& text)
{
    QString expected;
    for (qsizetype i = 0; i < text.size(); ++i) {
        expected += text[i];
        if (text[i] == QLatin1Char('\r') && (i + 1 >= text.size() || text[i + 1] != QLatin1Char('\n'))) {
            expected += QLatin1Char('\n');
        }
    }
    return expected + QStringLiteral("\r\n");
}

}  // namespace

// Any bytes opened as a diary document, and any text saved and opened again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    const QString opened = decodeDiaryDocument(bytes);
    check(fuzz::wholeSurrogatePairs(opened), "an opened document holds no half surrogate pair");
    check(everyCrEndsALine(opened), "every line of an opened document ends in CR LF");
    check(opened.isEmpty() == bytes.isEmpty() || bytes == "\xEF\xBB\xBF", "only an empty file opens empty");
    check(opened.isEmpty() || opened.endsWith(QStringLiteral("\r\n")), "the last line ends in CR LF too");
    check(decodeDiaryDocument(encodeDiaryDocument(opened)) == opened + QStringLiteral("\r\n"),
          "an opened document saved and opened again gains one CR LF");

    // The same bytes as text the user typed, which may hold lone CRs and LFs.
    const QString typed = QString::fromUtf8(bytes);
    check(decodeDiaryDocument(encodeDiaryDocument(typed)) == reopened(typed),
          "typed text saved and opened gives the text and one CR LF");
    return 0;
}
