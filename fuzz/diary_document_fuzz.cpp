#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

#include "editor/diary_document.h"
#include "platform/controls.h"
#include "properties.h"

using namespace varendil;
using varendil::fuzz::check;

namespace {

// The text as the text box gives it: each line end as CR LF.
QString shown(QString text)
{
    return text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
}

// What the text box gives back of a text the editor saved: each lone CR or LF
// as CR LF, then one CR LF more.
QString reopened(const QString& text)
{
    QString expected;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) {
            continue;
        }
        expected += text[i] == QLatin1Char('\r') || text[i] == QLatin1Char('\n') ? QStringLiteral("\r\n")
                                                                                 : QString(text[i]);
    }
    return expected + QStringLiteral("\r\n");
}

// The text box holds a text its own way; what it gives back, and where a
// selection starts, count each line end as CR LF whatever it did.
void checkTextBox(const QString& text, const QString& expected, std::size_t seed)
{
    static auto* box = new platform::TextBox(nullptr);
    box->setDocumentText(text);
    check(box->text() == expected, "the text box gives back the text it was given");
    const int start = int(seed % std::size_t(expected.size() + 1));
    box->setSelStart(start);
    const bool betweenCrAndLf =
        start > 0 && expected[start - 1] == u'\r' && start < expected.size() && expected[start] == u'\n';
    check(box->selStart() == (betweenCrAndLf ? start - 1 : start), "a selection starts where it was put");
    box->setSelLength(int(expected.size()));
    check(box->selText() == expected.mid(box->selStart()),
          "a selection to the end holds the rest of the text");

    // Saved as it was opened: the streamed save writes the bytes of the text
    // the reader gave, which open as that text again.
    box->setDocumentText(text);
    QByteArray saved;
    QBuffer out(&saved);
    out.open(QIODevice::WriteOnly);
    check(writeDiaryDocument(*box, out), "the save writes every piece");
    check(saved == encodeDiaryDocument(expected), "a save writes the bytes of the text the reader gave");
    check(shown(decodeDiaryDocument(saved)) == expected + QStringLiteral("\r\n"),
          "what was saved opens as the text the reader gave, and one CR LF");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(*argc, *argv);
    return 0;
}

// Any bytes opened as a diary document, and any text saved and opened again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    const QString opened = decodeDiaryDocument(bytes);
    check(fuzz::wholeSurrogatePairs(opened), "an opened document holds no half surrogate pair");
    check(!opened.contains(QLatin1Char('\r')) && !opened.contains(QLatin1Char('\n')),
          "every line end is one paragraph separator");
    const bool onlyAMark = bytes == "\xEF\xBB\xBF" || bytes == "\xFF\xFE" || bytes == "\xFE\xFF";
    check(opened.isEmpty() == bytes.isEmpty() || onlyAMark, "only an empty file opens empty");
    check(opened.isEmpty() || opened.endsWith(QChar::ParagraphSeparator), "the last line ends too");
    check(shown(decodeDiaryDocument(encodeDiaryDocument(shown(opened)))) ==
              shown(opened) + QStringLiteral("\r\n"),
          "an opened document saved and opened again gains one CR LF");
    // Qt's text document takes its own frame marks for line ends.
    if (!opened.contains(QChar(0xFDD0)) && !opened.contains(QChar(0xFDD1))) {
        checkTextBox(opened, shown(opened), size);
    }

    // The same bytes as text the user typed, which may hold lone CRs and LFs.
    const QString typed = QString::fromUtf8(bytes);
    if (!typed.contains(QChar::ParagraphSeparator)) {
        check(shown(decodeDiaryDocument(encodeDiaryDocument(typed))) == reopened(typed),
              "typed text saved and opened gives the text and one CR LF");
    }
    return 0;
}
