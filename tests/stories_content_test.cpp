/*
 * Checks the shipped story files and the initiation-cycle texts. Story files are read from the
 * source tree, strictly decoded as UTF-8 and split into stories at CR LF. Their tests check
 * encoding and line endings, story count and length, repeated stories or sentences, and that the
 * Spanish and Portuguese files match line by line. The cycle texts come from a JSON resource:
 * fourteen texts per language, each within 15% of a set length and naming its rune, plus
 * introduction and hint paragraphs, and neither source may spell "sólo" with the accent.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringConverter>
#include <QStringDecoder>
#include <QStringList>
#include <array>
#include <cmath>
#include <string>

namespace varendil {
namespace {

// The stories files are read from the source tree, where they are kept, not
// from the build folder, so the test checks what the program ships.
QString shippedPath(const char* name)
{
    // VARENDIL_SHIPPED_DIR is a macro the build must define.
    return QDir(QStringLiteral(VARENDIL_SHIPPED_DIR)).absoluteFilePath(QString::fromUtf8(name));
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // A failure is recorded but empty bytes are returned, so the calling test goes on and its
        // own checks fail too.
        ADD_FAILURE() << "cannot open " << path.toStdString();
        return {};
    }
    return file.readAll();
}

QString decodeStrictUtf8(const QByteArray& bytes, bool* valid)
{
    // Stateless: each call decodes the bytes alone. hasError reports any invalid sequence, even
    // though the invalid bytes are still turned into replacement characters.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = decoder(bytes);
    *valid = !decoder.hasError();
    return text;
}

struct StoriesFile {
    QByteArray bytes;
    QString text;
    bool utf8 = false;
    QStringList stories;
};

StoriesFile loadStories(const char* name)
{
    StoriesFile f;
    f.bytes = readAll(shippedPath(name));
    f.text = decodeStrictUtf8(f.bytes, &f.utf8);
    // "a\r\nb\r\n" splits into "a", "b" and a trailing empty string.
    f.stories = f.text.split(QStringLiteral("\r\n"));
    // The final CR LF closes the last story; it does not open another one.
    if (!f.stories.isEmpty() && f.stories.last().isEmpty()) {
        f.stories.removeLast();
    }
    return f;
}

double deviation(qsizetype actual, int expected)
{
    // Relative distance: 425 characters against 370 gives 55 / 370 ≈ 0.149, inside a 0.15 bound.
    // expected must not be zero.
    return std::abs(double(actual) - expected) / expected;
}

// --- Stories files -----------------------------------------------------------

class StoriesFileTest : public ::testing::TestWithParam<const char*> {};

TEST_P(StoriesFileTest, IsUtf8WithEveryLineEndedByCrLf)
{
    const StoriesFile f = loadStories(GetParam());
    ASSERT_FALSE(f.bytes.isEmpty());
    EXPECT_TRUE(f.utf8);
    // The last story must be closed by CR LF too.
    EXPECT_TRUE(f.bytes.endsWith("\r\n"));
    EXPECT_FALSE(f.bytes.startsWith("\xEF\xBB\xBF")) << "a byte-order mark would open the first story";
    // Removing every CR LF pair leaves any lone CR or LF behind to be found.
    QByteArray stripped = f.bytes;
    stripped.replace("\r\n", "");
    EXPECT_FALSE(stripped.contains('\r')) << "lone CR";
    EXPECT_FALSE(stripped.contains('\n')) << "lone LF";
    EXPECT_FALSE(f.bytes.contains('\0'));
}

TEST_P(StoriesFileTest, HoldsAtLeastThirtyStoriesOfThreeToEightHundredCharacters)
{
    const StoriesFile f = loadStories(GetParam());
    EXPECT_GE(f.stories.size(), 30);
    for (qsizetype i = 0; i < f.stories.size(); ++i) {
        const QString& story = f.stories[i];
        EXPECT_FALSE(story.trimmed().isEmpty()) << "empty line " << i + 1;
        // QString sizes count UTF-16 code units, not bytes.
        EXPECT_GE(story.size(), 300) << "story " << i + 1;
        EXPECT_LE(story.size(), 800) << "story " << i + 1;
        EXPECT_EQ(story, story.trimmed()) << "blanks around story " << i + 1;
        EXPECT_FALSE(story.contains(QChar(u'\t'))) << "story " << i + 1;
    }
}

TEST_P(StoriesFileTest, NoStoryOrSentenceIsToldTwice)
{
    const StoriesFile f = loadStories(GetParam());
    QSet<QString> stories;
    QSet<QString> sentences;
    // The lookbehind splits after . ; : ! or ? followed by blanks and keeps the mark in the
    // sentence: "Odin rode. He came." gives "Odin rode." and "He came.".
    const QRegularExpression sentenceEnd(QStringLiteral("(?<=[.;:!?])\\s+"));
    for (const QString& story : f.stories) {
        // One sentence set spans the whole file, so a sentence repeated in two different stories
        // fails as well.
        EXPECT_FALSE(stories.contains(story)) << story.left(60).toStdString();
        stories.insert(story);
        for (const QString& sentence : story.split(sentenceEnd, Qt::SkipEmptyParts)) {
            EXPECT_FALSE(sentences.contains(sentence)) << sentence.toStdString();
            sentences.insert(sentence);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, StoriesFileTest, ::testing::Values("TIPOFDAY.TXT", "TIPOPORT.TXT"));

TEST(StoriesFiles, PortugueseTellsAsManyStoriesAsSpanish)
{
    EXPECT_EQ(loadStories("TIPOFDAY.TXT").stories.size(), loadStories("TIPOPORT.TXT").stories.size());
}

TEST(StoriesFiles, SpanishSaysSoloWithoutAccent)
{
    const StoriesFile f = loadStories("TIPOFDAY.TXT");
    EXPECT_FALSE(f.text.contains(QString::fromUtf8("sólo"), Qt::CaseInsensitive));
}

// Each story names its own figures in both languages, so the same story sits on
// the same line of both files.
TEST(StoriesFiles, SameTaleOnTheSameLineInBothLanguages)
{
    const QStringList es = loadStories("TIPOFDAY.TXT").stories;
    const QStringList pt = loadStories("TIPOPORT.TXT").stories;
    ASSERT_EQ(es.size(), pt.size());
    // A whole word starting with an ASCII capital, followed by at least three lowercase letters
    // from the listed set.
    const QRegularExpression properName(QString::fromUtf8("\\b(?:[A-Z][a-zæœöáéíóú]{3,})\\b"));
    // These three names are not counted as shared.
    const QSet<QString> common{QStringLiteral("Odin"), QStringLiteral("Thor"), QStringLiteral("Loki")};
    for (qsizetype i = 0; i < es.size(); ++i) {
        QSet<QString> esNames;
        for (auto it = properName.globalMatch(es[i]); it.hasNext();) {
            esNames.insert(it.next().captured());
        }
        int shared = 0;
        for (auto it = properName.globalMatch(pt[i]); it.hasNext();) {
            const QString name = it.next().captured();
            // Each Portuguese match counts, so a shared name used twice on the line counts twice.
            if (esNames.contains(name) && !common.contains(name)) {
                ++shared;
            }
        }
        EXPECT_GE(shared, 1) << "line " << i + 1;
    }
}

// --- Initiation-cycle texts --------------------------------------------------

QJsonObject cycleJson()
{
    QFile file(QStringLiteral(":/content/cycle.json"));
    // EXPECT rather than ASSERT, since this helper returns a value; a failed open yields empty
    // data and then a parse error.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    // An invalid document gives an empty object, so later lookups yield empty arrays and the size
    // checks fail.
    return doc.object();
}

struct CycleLengths {
    const char* language;
    std::array<int, 14> lengths;
};

// The length of each stone's text, by back index, in each window.
const CycleLengths kCycleLengths[] = {
    {"es", {370, 130, 305, 499, 396, 207, 289, 356, 221, 304, 317, 125, 154, 281}},
    {"pt", {429, 99, 288, 405, 369, 198, 323, 274, 206, 310, 253, 133, 137, 254}},
};

TEST(CycleTexts, FourteenParagraphsPerLanguageNearTheirLengths)
{
    const QJsonObject texts = cycleJson().value(QStringLiteral("texts")).toObject();
    for (const CycleLengths& row : kCycleLengths) {
        const QJsonArray list = texts.value(QString::fromUtf8(row.language)).toArray();
        ASSERT_EQ(list.size(), 14) << row.language;
        for (int k = 0; k < 14; ++k) {
            const QString text = list[k].toString();
            // Each text must lie within 15% of its listed length.
            EXPECT_LE(deviation(text.size(), row.lengths[k]), 0.15)
                << row.language << " back " << k << ": " << text.size() << " characters";
            EXPECT_FALSE(text.contains(QChar(u'\n')) || text.contains(QChar(u'\r')))
                << row.language << " back " << k;
            EXPECT_EQ(text, text.trimmed()) << row.language << " back " << k;
        }
    }
}

// Each back's text is about that back's rune: 0 Ansuz, 1 Uruz, 2 Thurisaz, 3 the
// blank rune, 4 Raido, 5 Kano, 6 Dagaz, 7 Perth, 8 Hagalaz, 9 Nauthiz, 10 Inguz,
// 11 Othila, 12 Ehwaz, 13 Berkana.
TEST(CycleTexts, EachBackNamesItsOwnRune)
{
    const char* const runes[14] = {"Ansuz", "Uruz",    "Thurisaz", "Odin",  "Raido",  "Kano",  "Dagaz",
                                   "Perth", "Hagalaz", "Nauthiz",  "Inguz", "Othila", "Ehwaz", "Berkana"};
    const QJsonObject texts = cycleJson().value(QStringLiteral("texts")).toObject();
    for (const char* language : {"es", "pt"}) {
        const QJsonArray list = texts.value(QString::fromUtf8(language)).toArray();
        ASSERT_EQ(list.size(), 14);
        for (int k = 0; k < 14; ++k) {
            // contains is a case-sensitive substring match.
            EXPECT_TRUE(list[k].toString().contains(QString::fromUtf8(runes[k])))
                << language << " back " << k;
        }
    }
    EXPECT_TRUE(texts.value(QStringLiteral("es"))
                    .toArray()[3]
                    .toString()
                    .startsWith(QStringLiteral("La Runa Blanca de Odin")));
    EXPECT_TRUE(texts.value(QStringLiteral("pt"))
                    .toArray()[3]
                    .toString()
                    .startsWith(QStringLiteral("A Runa Branca de Odin")));
}

struct Paragraph {
    const char* key;
    const char* language;
    int length;
    const char* opening;
};

const Paragraph kParagraphs[] = {
    {"intro", "es", 467, "Técnica:"},
    {"intro", "pt", 472, "TÉCNICA:"},
    {"hint", "es", 276, ""},
    {"hint", "pt", 232, ""},
};

TEST(CycleTexts, IntroductionAndHintParagraphs)
{
    const QJsonObject root = cycleJson();
    for (const Paragraph& p : kParagraphs) {
        const QString text =
            root.value(QString::fromUtf8(p.key)).toObject().value(QString::fromUtf8(p.language)).toString();
        // Every failure inside the loop is labelled with its key and language.
        SCOPED_TRACE(std::string(p.key) + " " + p.language);
        EXPECT_LE(deviation(text.size(), p.length), 0.15) << text.size() << " characters";
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(p.opening)));
        EXPECT_FALSE(text.contains(QChar(u'\n')) || text.contains(QChar(u'\r')));
    }
}

TEST(CycleTexts, SpanishSaysSoloWithoutAccent)
{
    const QJsonDocument doc(cycleJson());
    // The whole document is serialised, so any string anywhere in it, keys included, is searched.
    EXPECT_FALSE(QString::fromUtf8(doc.toJson()).contains(QString::fromUtf8("sólo"), Qt::CaseInsensitive));
}

}  // namespace
}  // namespace varendil
