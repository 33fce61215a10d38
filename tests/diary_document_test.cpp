#include <gtest/gtest.h>

#include "editor/diary_document.h"

namespace varendil::testing {
namespace {

struct ReadCase {
    const char* name;
    QByteArray bytes;
    QString text;
};

class DiaryDocumentRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(DiaryDocumentRead, GivesEveryLineWithCrLf)
{
    EXPECT_EQ(decodeDiaryDocument(GetParam().bytes), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DiaryDocumentRead,
    ::testing::Values(ReadCase{"empty", QByteArray(), QString()},
                      ReadCase{"noFinalLineEnd", QByteArray("uno"), QStringLiteral("uno\r\n")},
                      ReadCase{"crlf", QByteArray("uno\r\ndos\r\n"), QStringLiteral("uno\r\ndos\r\n")},
                      ReadCase{"loneCrEndsALine", QByteArray("uno\rdos"), QStringLiteral("uno\r\ndos\r\n")},
                      ReadCase{"loneLfStaysInsideItsLine", QByteArray("uno\ndos\n"),
                               QStringLiteral("uno\ndos\n\r\n")},
                      ReadCase{"onlyCrLf", QByteArray("\r\n"), QStringLiteral("\r\n")},
                      ReadCase{"crCrLf", QByteArray("a\r\r\nb"), QStringLiteral("a\r\n\r\nb\r\n")},
                      ReadCase{"nulBytes", QByteArray("a\0b", 3), QString::fromUtf16(u"a\0b\r\n", 5)}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(DiaryDocument, ValidUtf8IsReadAsUtf8)
{
    EXPECT_EQ(decodeDiaryDocument(QByteArray("Día ñandú €")), QStringLiteral("Día ñandú €\r\n"));
}

TEST(DiaryDocument, OlderWindows1252DocumentsReadAsTheyWereWritten)
{
    // "Día: canción €" in the old code page: not valid UTF-8.
    const QByteArray old(
        "D\xED"
        "a: canci\xF3n \x80 \x93x\x94");
    EXPECT_EQ(decodeDiaryDocument(old), QStringLiteral("Día: canción € “x”\r\n"));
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
        EXPECT_EQ(decodeDiaryDocument(encodeDiaryDocument(text)), text + QStringLiteral("\r\n"))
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
    // Everything but the CR (which ends a line, adding its LF) comes through one for one.
    EXPECT_EQ(text.size(), 256 + 1 + 2);
}

}  // namespace
}  // namespace varendil::testing
