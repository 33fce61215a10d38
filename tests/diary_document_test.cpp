#include <gtest/gtest.h>

#include <QBuffer>

#include "editor/diary_document.h"
#include "platform/controls.h"

namespace varendil::testing {
namespace {

// A paragraph separator for each "|": a line end as the text box's document holds it.
QString lines(const char16_t* text)
{
    return QString::fromUtf16(text).replace(QLatin1Char('|'), QChar::ParagraphSeparator);
}

struct ReadCase {
    const char* name;
    QByteArray bytes;
    // The text as read, in the document's own form.
    QString text;
    // What the editor's text box then gives: CR LF for every line end.
    QString shown;
};

class DiaryDocumentRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(DiaryDocumentRead, EndsTheLastLineAndTheTextBoxGivesCrLfForEveryLineEnd)
{
    const QString text = decodeDiaryDocument(GetParam().bytes);
    EXPECT_EQ(text, GetParam().text);
    platform::TextBox box(nullptr);
    box.setDocumentText(text);
    EXPECT_EQ(box.text(), GetParam().shown);
    EXPECT_EQ(box.documentText(), box.document()->toRawText());
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DiaryDocumentRead,
    ::testing::Values(
        ReadCase{"empty", QByteArray(), QString(), QString()},
        ReadCase{"noFinalLineEnd", QByteArray("uno"), lines(u"uno|"), QStringLiteral("uno\r\n")},
        ReadCase{"crlf", QByteArray("uno\r\ndos\r\n"), lines(u"uno|dos|"), QStringLiteral("uno\r\ndos\r\n")},
        ReadCase{"loneCrEndsALine", QByteArray("uno\rdos"), lines(u"uno|dos|"),
                 QStringLiteral("uno\r\ndos\r\n")},
        ReadCase{"loneCrAtTheEnd", QByteArray("uno\r"), lines(u"uno|"), QStringLiteral("uno\r\n")},
        ReadCase{"loneLfStaysInsideItsLine", QByteArray("uno\ndos\n"), lines(u"uno|dos||"),
                 QStringLiteral("uno\r\ndos\r\n\r\n")},
        ReadCase{"onlyCrLf", QByteArray("\r\n"), lines(u"|"), QStringLiteral("\r\n")},
        ReadCase{"crCrLf", QByteArray("a\r\r\nb"), lines(u"a||b|"), QStringLiteral("a\r\n\r\nb\r\n")},
        ReadCase{"byteOrderMarkOnly", QByteArray("\xEF\xBB\xBF"), QString(), QString()},
        ReadCase{"nulBytes", QByteArray("a\0b", 3), QString::fromUtf16(u"a\0b\u2029", 4),
                 QString::fromUtf16(u"a\0b\r\n", 5)},
        // UTF-16 by its mark used to open as "ÿþD i a r i o".
        ReadCase{"utf16LittleEndian",
                 QByteArray("\xFF\xFE"
                            "D\0\xED\0a\0\r\0\n\0\xA0\x16",
                            14),
                 lines(u"Día|ᚠ|"), QStringLiteral("Día\r\nᚠ\r\n")},
        ReadCase{"utf16BigEndian",
                 QByteArray("\xFE\xFF"
                            "\0u\0n\0o\0\r\0d\0o\0s\0\n",
                            18),
                 lines(u"uno|dos||"), QStringLiteral("uno\r\ndos\r\n\r\n")},
        ReadCase{"utf16SurrogatePair",
                 QByteArray("\xFF\xFE"
                            "\x3D\xD8\x00\xDE",
                            6),
                 lines(u"😀|"), QStringLiteral("😀\r\n")},
        ReadCase{"utf16HalfASurrogatePair",
                 QByteArray("\xFF\xFE"
                            "\x3D\xD8"
                            "a\0",
                            6),
                 lines(u"\uFFFDa|"), QStringLiteral("\uFFFDa\r\n")},
        ReadCase{"utf16MarkOnly", QByteArray("\xFF\xFE"), QString(), QString()},
        // An odd last byte, half a character, used to vanish and leave the file opening empty.
        ReadCase{"utf16OddLastByte", QByteArray("\xFE\xFF\x0C"), lines(u"\uFFFD|"),
                 QStringLiteral("\uFFFD\r\n")},
        ReadCase{"utf16OddByteAfterText",
                 QByteArray("\xFF\xFE"
                            "a\0"
                            "\x0C",
                            5),
                 lines(u"a\uFFFD|"), QStringLiteral("a\uFFFD\r\n")},
        // A second mark is the text's own first character, not one more mark to skip.
        ReadCase{"utf16TwoMarks", QByteArray("\xFE\xFF\xFE\xFF"), QStringLiteral("\uFEFF\u2029"),
                 QStringLiteral("\uFEFF\r\n")}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(DiaryDocument, ValidUtf8IsReadAsUtf8)
{
    EXPECT_EQ(decodeDiaryDocument(QByteArray("Día ñandú €")), lines(u"Día ñandú €|"));
}

TEST(DiaryDocument, OlderWindows1252DocumentsReadAsTheyWereWritten)
{
    // "Día: canción €" in the old code page: not valid UTF-8.
    const QByteArray old(
        "D\xED"
        "a: canci\xF3n \x80 \x93x\x94");
    EXPECT_EQ(decodeDiaryDocument(old), lines(u"Día: canción € “x”|"));
}

// One byte that was not UTF-8 used to send the whole document to Windows-1252,
// every accented letter of its UTF-8 lines turning into two signs.
TEST(DiaryDocument, OneBadByteNoLongerTurnsTheWholeDocumentToMojibake)
{
    const QByteArray mixed = QStringLiteral("Día uno, canción\r\n").toUtf8() +
                             "D\xED"
                             "a dos\r\n" +
                             QStringLiteral("ação\rñandú\nfin").toUtf8();
    EXPECT_EQ(decodeDiaryDocument(mixed), lines(u"Día uno, canción|Día dos|ação|ñandú|fin|"));
}

TEST(DiaryDocument, WritingAddsOneCrLfAndKeepsEveryCharacter)
{
    const QString typed = QStringLiteral("ᚠᚢᚦ Día ção 😀");
    EXPECT_EQ(encodeDiaryDocument(typed), typed.toUtf8() + "\r\n");
    EXPECT_EQ(encodeDiaryDocument(QString()), QByteArray("\r\n"));
}

TEST(DiaryDocument, SaveThenOpenAddsExactlyOneCrLf)
{
    for (const QString& text : {QStringLiteral("una línea"), QStringLiteral("a\r\nb\r\n"), QString()}) {
        EXPECT_EQ(decodeDiaryDocument(encodeDiaryDocument(text))
                      .replace(QChar::ParagraphSeparator, QStringLiteral("\r\n")),
                  text + QStringLiteral("\r\n"))
            << text.toStdString();
    }
}

TEST(DiaryDocument, BinaryBytesOpenWithoutLoss)
{
    QByteArray bytes;
    for (int k = 0; k < 256; ++k) {
        bytes.append(char(k));
    }
    const QString text = decodeDiaryDocument(bytes);
    // Every byte comes through one for one, each line end one character, and
    // the last line gets its line end.
    EXPECT_EQ(text.size(), 256 + 1);
}

// The text as the text box gave it when it built it whole: each line end of
// the document's raw text as CR LF.
QString wholeText(const platform::TextBox& box)
{
    QString text;
    for (const QChar ch : box.documentText()) {
        const bool lineEnd =
            ch == QChar::ParagraphSeparator || (box.lineSeparatorsEndLines() && ch == QChar::LineSeparator);
        text += lineEnd ? QStringLiteral("\r\n") : QString(ch);
    }
    return text;
}

QByteArray streamed(const platform::TextBox& box)
{
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    EXPECT_TRUE(writeDiaryDocument(box, out));
    return bytes;
}

// A save writes the text box's text a piece at a time; the bytes are those the
// whole text gave, whatever the lines hold and however they end.
TEST(DiaryDocument, AStreamedSaveWritesTheBytesOfTheWholeText)
{
    QString longLine(70000, QLatin1Char('a'));
    // A surrogate pair across the place where a long line is cut into pieces.
    longLine.replace(65535, 2, QStringLiteral("😀"));
    QByteArray manyLines;
    for (int k = 0; k < 3000; ++k) {
        manyLines += QStringLiteral("línea %1 ção 😀\r\n").arg(k).toUtf8();
    }
    const std::vector<QByteArray> files{
        QByteArray("uno\r\ndos\rtres\ncuatro\r\n"),
        QByteArray("sin final de línea"),
        QByteArray("\r\n\r\r\n\n"),
        QStringLiteral("propia").toUtf8() + "\xE2\x80\xA8" + QStringLiteral("separación\r\nfin").toUtf8(),
        QByteArray("D\xED"
                   "a en Windows-1252\r\n") +
            QStringLiteral("Día en UTF-8\r\n").toUtf8(),
        QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                   "marca propia"),
        QByteArray("\xED\xA0\x80 medio par\r\n"),
        longLine.toUtf8(),
        manyLines,
        QByteArray(),
    };
    platform::TextBox box(nullptr);
    for (const QByteArray& file : files) {
        box.setDocumentText(decodeDiaryDocument(file));
        EXPECT_EQ(streamed(box), encodeDiaryDocument(wholeText(box))) << file.left(40).toStdString();
        // Typed text, which may hold line separators of its own.
        box.setText(QString::fromUtf8(file));
        EXPECT_EQ(streamed(box), encodeDiaryDocument(wholeText(box))) << file.left(40).toStdString();
        EXPECT_EQ(box.text(), wholeText(box));
    }
}

}  // namespace
}  // namespace varendil::testing
