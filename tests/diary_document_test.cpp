#include <gtest/gtest.h>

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
    EXPECT_EQ(box.Text(), GetParam().shown);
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
        ReadCase{"utf16MarkOnly", QByteArray("\xFF\xFE"), QString(), QString()}),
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

}  // namespace
}  // namespace varendil::testing
