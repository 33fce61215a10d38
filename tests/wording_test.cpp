/*
 * Checks that wordings once corrected in our Spanish and Portuguese texts stay corrected. ourTexts
 * gathers every passage of one language, tagging each with a location: "file.json/key/index" for
 * JSON tables, "FILE.TXT:line" for tip files, and the document name for that language's section of
 * the help document. Each kMended entry selects passages by location and checks a pattern against
 * each one, requiring it to match in every passage or in none.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <ostream>
#include <string>

#include "content/text_data.h"

namespace varendil {
namespace {

// Every text of one language that we wrote ourselves, each with where it lives,
// so that a wording fixed once cannot creep back in through another table.
struct Passage {
    QString where;
    QString text;
};
using Passages = QList<Passage>;

// Walks a JSON table; a string belongs to the language when its file is that
// language's, or when one of the keys on its path names the language.
void collect(const QJsonValue& value, const QString& path, bool inLanguage, const QString& code,
             Passages& out)
{
    // Only strings are collected, and only below a point where the text belongs to the language.
    if (value.isString()) {
        if (inLanguage) {
            out.append({path, value.toString()});
        }
        return;
    }
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i) {
            collect(array[i], path + QLatin1Char('/') + QString::number(i), inLanguage, code, out);
        }
        return;
    }
    // Numbers, booleans and nulls turn into an empty object here, so the loop adds nothing for
    // them.
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        // Once a key equals the code, everything under it belongs to the language:
        // "cycle.json/texts/es/3" is collected for "es" but not for "pt".
        collect(it.value(), path + QLatin1Char('/') + it.key(), inLanguage || it.key() == code, code, out);
    }
}

QString readShipped(const char* name)
{
    QFile file(QDir(QStringLiteral(VARENDIL_SHIPPED_DIR)).absoluteFilePath(QString::fromUtf8(name)));
    // A file that fails to open is reported, but the test goes on with an empty text.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return QString::fromUtf8(file.readAll());
}

Passages stories(const char* file)
{
    Passages out;
    // Lines are split on CRLF and numbered from 1, so "TIPOFDAY.TXT:8" is the eighth line; a file
    // without CRLF breaks comes out as one passage, numbered 1.
    const QStringList lines = readShipped(file).split(QStringLiteral("\r\n"));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        out.append({QString::fromUtf8(file) + QLatin1Char(':') + QString::number(i + 1), lines[i]});
    }
    return out;
}

Passages ourTexts(const char* code)
{
    const QString language = QString::fromUtf8(code);
    Passages out;
    // The per-language tables belong wholly to the language, so every string in them is taken.
    for (const char* stem : {"readings", "views", "chart"}) {
        const QString name = QString::fromUtf8(stem) + QLatin1Char('_') + language + QStringLiteral(".json");
        collect(content::loadTextData(name).object(), name, true, language, out);
    }
    // The shared tables contribute only strings under a key named by the language code.
    for (const char* shared : {"cycle.json", "credits.json"}) {
        collect(content::loadTextData(QString::fromUtf8(shared)).object(), QString::fromUtf8(shared), false,
                language, out);
    }
    // Any code other than "es" reads the Portuguese tip file.
    out.append(stories(language == QStringLiteral("es") ? "TIPOFDAY.TXT" : "TIPOPORT.TXT"));
    const QString document = readShipped("Varendil con Runas.mht");
    const QString opening = QStringLiteral("<section lang=\"%1\">").arg(language);
    const qsizetype from = document.indexOf(opening);
    EXPECT_GE(from, 0) << code;
    // The passage runs from the opening section tag, which it includes, up to the first
    // "</section>" after it.
    out.append({QStringLiteral("Varendil con Runas.mht"),
                document.mid(from, document.indexOf(QStringLiteral("</section>"), from) - from)});
    return out;
}

Passages passagesAt(const Passages& all, const char* where)
{
    Passages out;
    for (const Passage& p : all) {
        const QString key = QString::fromUtf8(where);
        // A key ending in "/" selects every location that starts with it, such as "cycle.json/";
        // any other key must equal the location exactly.
        if (key.endsWith(QLatin1Char('/')) ? p.where.startsWith(key) : p.where == key) {
            out.append(p);
        }
    }
    // A location that selects nothing fails the test, so a moved or renamed text cannot pass
    // unnoticed.
    EXPECT_FALSE(out.isEmpty()) << "no text at " << where;
    return out;
}

// A wording that went wrong once, and where it must (or must never) stand.
struct Mended {
    const char* what;
    const char* language;
    const char* where;  // empty: every text of the language; ending in "/": every text under it
    const char* pattern;
    // True means every selected passage must match the pattern; false means none may.
    bool present;
};

const Mended kMended[] = {
    // Our Spanish speaks to the one user as "tú"; only the fixed captions keep "ud.".
    {"SpanishNeverUsted", "es", "", "(?i)\\b(usted|ustedes|vosotros|vuestr[oa]s?)\\b", false},
    {"SpanishGameNeverPlural", "es", "cycle.json/",
     "(?i)\\b(busquen|elijan|mézclenlas|mezclen|miren|confíen|les)\\b", false},
    {"NoKarmaInSpanish", "es", "", "(?i)karma", false},
    {"NoKarmaInPortuguese", "pt", "", "(?i)karma", false},
    {"PortugueseBirchIsVidoeiro", "pt", "", "(?i)b[ée]tula", false},
    {"PortugueseCertezasNotSegurancas", "pt", "", "seguranças", false},
    {"PortugueseEscolhidaNotEleita", "pt", "", "\\beleita\\b", false},
    {"NothingCouldHurtBaldr", "es", "TIPOFDAY.TXT:8", "Baldr, a quien nada podía herir", true},
    {"BaldrNeverTheOneWhoHurts", "es", "", "Baldr, que nada podía herir", false},
    {"TheBuilderIsRevealedSpanish", "es", "TIPOFDAY.TXT:14",
     "Cuando el constructor se reveló como gigante de las montañas, Thor lo mató", true},
    {"TheBuilderIsRevealedPortuguese", "pt", "TIPOPORT.TXT:14",
     "Quando o construtor se revelou um gigante das montanhas, Thor o matou", true},
    {"EiwazOwnStanzaIsEoh", "es", "chart_es.json/runes/Eiwaz/click/1", "poema anglosajón, que la llama eoh",
     true},
    {"EiwazNamesYrAsTheYoungerRune", "es", "chart_es.json/runes/Eiwaz/click/1",
     "ýr, runa del futhark joven que tomó la figura invertida de Algiz", true},
    {"AlgizGivesItsInvertedShapeToYr", "es", "chart_es.json/runes/Algiz/click/1",
     "figura invertida sirvió para ýr", true},
    {"SpanishBlankRuneIsModern", "es", "cycle.json/texts/es/3", "añadido moderno", true},
    {"PortugueseBlankRuneIsModern", "pt", "cycle.json/texts/pt/3", "acréscimo moderno", true},
    {"SpanishCycleIsModernPractice", "es", "cycle.json/intro/es", "práctica moderna", true},
    {"PortugueseCycleIsModernPractice", "pt", "cycle.json/intro/pt", "prática moderna", true},
    // An advice or activity label goes on with a capital, as the fixed ones do.
    {"SpanishLeadWordsGoOnWithACapital", "es", "",
     "^\\s?(Consejo|Actividad(es)?( de \\w+ invertid[oa])?)\\s?:\\s?\\p{Ll}", false},
    {"PortugueseLeadWordsGoOnWithACapital", "pt", "",
     "^\\s?(Conselho|Atividades?( de \\w+ invertid[oa])?)\\s?:\\s?\\p{Ll}", false},
};

// Gives each parameter its what name in test output, rather than the raw bytes of the struct.
void PrintTo(const Mended& m, std::ostream* os)
{
    *os << m.what;
}

class MendedWording : public ::testing::TestWithParam<Mended> {};

TEST_P(MendedWording, Holds)
{
    const Mended& m = GetParam();
    const Passages all = ourTexts(m.language);
    // An empty where selects every text of the language.
    const Passages texts = *m.where ? passagesAt(all, m.where) : all;
    const QRegularExpression pattern(QString::fromUtf8(m.pattern),
                                     QRegularExpression::UseUnicodePropertiesOption);
    ASSERT_TRUE(pattern.isValid()) << m.pattern;
    for (const Passage& p : texts) {
        const QRegularExpressionMatch match = pattern.match(p.text);
        // On failure the message names the location and either says the wording is missing or
        // quotes the text that matched.
        EXPECT_EQ(match.hasMatch(), m.present)
            << p.where.toStdString()
            << (m.present ? ": missing" : ": holds \"" + match.captured().toStdString() + "\"");
    }
}

// Each test is named after its entry's what.
INSTANTIATE_TEST_SUITE_P(OurTexts, MendedWording, ::testing::ValuesIn(kMended),
                         [](const ::testing::TestParamInfo<Mended>& param) {
                             return std::string(param.param.what);
                         });

}  // namespace
}  // namespace varendil
