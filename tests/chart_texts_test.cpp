/*
 * Pins the rune chart texts against a table of what each rune's texts must hold. For every rune,
 * kRows gives the Spanish heading, the order of roles in the Spanish click parts, an approximate
 * origin length, the Portuguese heading, the size and languages of the related words list, and its
 * phonetic line. Helper functions give the fixed openings each part must start with, including
 * each rune's exceptions. The tests run chartText and relatedWordsList over every rune and both
 * languages. The Portuguese mouse-down texts are checked as copies of the click texts, changed
 * only by the edits listed in kPressEdits.
 */
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <array>
#include <string>
#include <utility>

#include "content/chart_texts.h"
#include "content/text_data.h"

namespace varendil {
namespace {

using content::ChartEvent;
using content::chartText;

// Literals here are UTF-8, so every accented string goes through fromUtf8. Read as Latin-1, each
// accented letter would become two characters and every comparison would fail.
QString u(const char* text)
{
    return QString::fromUtf8(text);
}
QString name(Rune rune)
{
    return content::runeQName(rune);
}

// One rune's chart texts as the program has always shown them. The Spanish click
// layout names the roles of each part: H heading, U upright line, I inverted
// line, N the sentence for no inverted position, O origin; "/" separates parts
// and "+" joins roles inside one part. The languages of the related words are
// letters in their fixed order: N Nórdico, S Sueco, I Islandés, A Anglosajón,
// E Inglés, V Inglés antiguo, L Latín, G Germano, D Alemán, T Gótico.
struct ChartRow {
    Rune rune;
    const char* esHeading;
    // For example, "H+U/I/O" for Raidho means three parts: the heading joined to the upright line,
    // then the inverted line, then the origin.
    const char* esLayout;
    // Approximate length of the origin part in characters, checked by expectNear rather than
    // exactly.
    int originLength;
    const char* ptHeading;
    // Total count of parts in relatedWordsList for this rune.
    int pressParts;
    // One letter per language line, in the order the lines appear. Each letter is looked up
    // through languageLabel.
    const char* languages;
    // Compared exactly, so leading and trailing blanks are part of the expected text.
    const char* phonetic;
};

// Each row carries its own rune, so the tests do not depend on row order. Headings keep their odd
// spacing and punctuation because they are compared exactly.
const ChartRow kRows[] = {
    {Rune::Fehu, "Fehu:  El ganado, la riqueza....", "H/U/I/O", 437, "Fehu: O gado a riqueza...", 10,
     "NSAELGDT", "Equivalente fonético: es la letra F."},
    {Rune::Uruz, "Uruz: El toro bravo, la fuerza.", "H/U/I/O", 674, "Uruz: O toro bravo, a força.", 8,
     "NIAGDT", "Equivalente fonético: es la letra U."},
    {Rune::Thurisaz, "Thurisaz: Las espinas", "H/U/I/O", 418, "Thurisaz: Os espinhos", 9, "NAEVGT",
     "Equivalente fonético:"},
    {Rune::Ansuz, "Ansuz:  Palabras de Odin.", "H/U/I/O", 669, "Ansuz: Palavras de Odin. ", 6, "NAGT",
     "Equivalente fonético: es la letra A."},
    {Rune::Raidho, "Raidho: El carruaje: ", "H+U/I/O", 687, "Raidho: A carruagem.", 8, "NIAEGT",
     "Equivalente fonético: es la letra R."},
    {Rune::Kenaz, "Kenaz: La antorcha...", "H/U/I/O", 390, "Kenaz: A tocha...", 9, "NSAEGDT",
     "Equivalente fonético: es la letra C o K."},
    {Rune::Gebo, "Gebo: Obsequio...", "H/U/N/O", 732, "Gebo: O presente...", 10, "NSIAEGDT",
     "Equivalente fonético: es la letra G."},
    {Rune::Wunjo, "Wunjo: La alegria...", "H/U/I/O", 405, "Wunjo: A alegría....", 9, "NSAEGDT",
     "Equivalente fonético: en islandés es la letra V y en las lenguas germánicas es la letra W (con sonido "
     "v)."},
    {Rune::Hagalaz, "Hagalaz: El granizo...", "H/U/N/O", 246, "Hagalaz: Os granizo.", 10, "NSIAEGDT",
     "Equivalente fonético: es la letra H; suena aspirada y más blanda que la j en jardín. "},
    {Rune::Nauthiz, "Nauthiz: La necesidad.", "H/U/I/O", 390, "Nauthiz: A necessidade.", 10, "NSIAEGDT",
     "Equivalente fonético: es la letra N."},
    {Rune::Isa, "Isa: El Hielo...", "H/U/N/O", 304, "Isa: O gelo...", 10, "NSIAEGDT",
     "Equivalente fonético: es la letra I."},
    {Rune::Jera, "Jera: La cosecha del año.", "H/U/O", 657, "Jera : A colheita do ano.", 10, "NSIAEGDT",
     "Equivalente fonético: es la letra J."},
    {Rune::Eiwaz, "Eiwaz: El Teixo: ", "H+U+N/O", 842, "Eiwaz: O Teixo:", 9, "NSAEGDT",
     "Equivalente fonético: es la letra Y, entre la e cerrada y la j."},
    {Rune::Perthro, "Perthro: Algo oculto.", "H/U/I/O", 501, "Perthro: Algo oculto.", 6, "NAGT",
     "Equivalente fonético: es la letra P. "},
    {Rune::Algiz, "Algiz: La protección del Alce...", "H+U+I/O", 752, "Algiz: A proteção do Alce...", 7,
     "NAEGT", " Su equivalente fonético es la letra Z."},
    {Rune::Sowelo, "Sowelo: El Sol...", "H/U/N/O", 688, "Sowelo: O Sol...", 9, "NIAEGDT",
     "Equivalente fonético: es la letra S o Z; suena siempre como una ''s'' sonora."},
    {Rune::Tiwaz, "Tiwaz: El dios Tyr: ", "H+U+I/O", 785, "Tiwaz: O deus Tyr", 7, "NAGT",
     "Equivalente fonético: es la letra T."},
    {Rune::Berkana, "Berkana; La Vid: ", "H+U+I/O", 785, "Berkana: O vidoeiro", 10, "NSIAEGDT",
     "Equivalente fonético: es la letra B; se pronuncian siempre en forma blanda."},
    {Rune::Ehwaz, "Ehwaz; el caballo", "H/U/I/O", 552, "Ehwaz: O cavalo", 7, "NAGDT",
     "Equivalente fonético: es la letra E."},
    {Rune::Mannaz, "Mannaz: El Humano", "H/U/I/O", 555, "Mannaz: O homen", 9, "NIAEGDT",
     "Equivalente fonético: es la letra M."},
    {Rune::Laguz, "Laguz: El agua", "H/U/I/O", 580, "Laguz: A água", 9, "NIAEGDT",
     "Equivalente fonético: es la letra L.  "},
    {Rune::Inguz, "Inguz: La Fertilidad", "H/U+O", 893, "Inguz: A fertilidade", 6, "NAGT",
     "Equivalente fonético: es el sufijo ''ing''; como fonema es la ng nasal como en mango."},
    {Rune::Dagaz, "Dagaz: El Día", "H/U+O", 648, "Dagaz: O dia", 10, "NSIAEGDT",
     "Equivalente fonético: es la letra D.    "},
    {Rune::Othila, "Othila: La Herencia...", "H+U/I/O", 561, "Othila: A herença...", 9, "NSAELGT",
     "Equivalente fonético: es la letra O."},
};

// The parts that follow the phonetic equivalent, when there are any.
QStringList phoneticTail(Rune rune)
{
    // Only Thurisaz has a part after its phonetic line. Tiwaz's one extra text is counted
    // separately, as formText.
    if (rune == Rune::Thurisaz) {
        return {
            u("Es la letra thod nórdica equivalente a la Q griega; suena como la th inglesa en thin "
              "(delgado) o "
              "como la z sorda en zar: thora (desafiar).")};
    }
    return {};
}

// The opening each Spanish upright line must start with; Sowelo and Jera word it differently from
// the rest.
QString esUpright(Rune rune)
{
    switch (rune) {
        case Rune::Sowelo:
            return u("Significa ");
        case Rune::Jera:
            return u("En posición normal es de ");
        default:
            return u("En posición normal significa ");
    }
}

QString esInverted(Rune rune)
{
    // Tiwaz alone leaves out "significa".
    return rune == Rune::Tiwaz ? u("En la posición invertida ") : u("En la posición invertida significa ");
}

// The whole sentence for a rune without an inverted position is compared exactly, so Gebo's
// trailing blank matters.
QString esNoInverted(Rune rune)
{
    switch (rune) {
        case Rune::Gebo:
            return u("No presenta posición invertida ");
        case Rune::Hagalaz:
            return u("No presenta posición invertida, símbolo enigmático");
        default:
            return u("No tiene posición invertida.");
    }
}

QString ptUpright(Rune rune)
{
    switch (rune) {
        case Rune::Jera:
            return u("Na posição normal e da ");
        case Rune::Wunjo:
            return u("Em posicione normal significa ");
        default:
            return u("Na posição normal representa ");
    }
}

// For a rune with an inverted position this is the opening the third Portuguese part starts with;
// otherwise it is the whole part. Hagalaz has its own whole sentence, and Nauthiz and Ehwaz their
// own openings.
QString ptThird(Rune rune)
{
    switch (rune) {
        case Rune::Nauthiz:
            return u("Na posição invertida  evite ");
        case Rune::Ehwaz:
            return u("Na posição invertida saber ");
        case Rune::Hagalaz:
            return u("Não tem posição invertida símbolo enigmático.");
        default:
            return hasInvertedPosition(rune) ? u("Na posição invertida representa ")
                                             : u("Não tem posição invertida.");
    }
}

QString relatedHeading(Rune rune)
{
    // Uruz, Isa and Thurisaz differ only in what follows "relacionadas": a colon and a blank, a
    // blank alone, or nothing.
    switch (rune) {
        case Rune::Uruz:
            return u("Nombres y palabras relacionadas: ");
        case Rune::Isa:
            return u("Nombres y palabras relacionadas ");
        case Rune::Thurisaz:
            return u("Nombres y palabras relacionadas");
        default:
            return u("Nombres y palabras relacionadas:");
    }
}

QString languageLabel(QChar letter)
{
    // Labels are found by a letter's position in kLetters, so the two lists must stay in the same
    // order. An unknown letter yields an empty label, and the Latin label's leading blank is
    // deliberate text.
    static const QString kLetters = QStringLiteral("NSIAEVLGDT");
    static const QStringList kLabels = {
        u("Nórdico: "),        u("Sueco: "),  u("Islandés: "), u("Anglosajón: "), u("Inglés: "),
        u("Inglés antiguo: "), u(" Latín: "), u("Germano: "),  u("Alemán: "),     u("Gótico: ")};
    return kLabels.value(kLetters.indexOf(letter));
}

// Texts may run up to 15 per cent short of their lengths, where the panel
// needs it, and 10 per cent long.
void expectNear(qsizetype length, int expected)
{
    // Integer cross-multiplication avoids rounding. For 437, the length must satisfy length * 100
    // >= 37145 and length * 10 <= 4807, so it must lie from 372 to 480.
    EXPECT_GE(length * 100, expected * 85) << "expected about " << expected;
    EXPECT_LE(length * 10, expected * 11) << "expected about " << expected;
}

TEST(ChartTexts, EveryTextHasTwoToTenNonEmptyPartsWithoutLineFeeds)
{
    for (int r = 0; r < kRuneCount; ++r) {
        for (Language language : {Language::Spanish, Language::Portuguese}) {
            for (ChartEvent event : {ChartEvent::Click, ChartEvent::MouseDown}) {
                const QStringList& parts = chartText(Rune(r), language, event);
                // Language and event appear by their integer values, so a failure names the rune
                // and the case it came from.
                SCOPED_TRACE(name(Rune(r)).toStdString() + " " + std::to_string(int(language)) + " " +
                             std::to_string(int(event)));
                EXPECT_GE(parts.size(), 2);
                EXPECT_LE(parts.size(), 10);
                for (const QString& part : parts) {
                    EXPECT_FALSE(part.isEmpty());
                    EXPECT_FALSE(part.contains(QLatin1Char('\n')));
                }
            }
        }
    }
}

TEST(ChartTexts, SpanishClickFollowsItsLayout)
{
    for (const ChartRow& row : kRows) {
        SCOPED_TRACE(row.esHeading);
        const QStringList& parts = chartText(row.rune, Language::Spanish, ChartEvent::Click);
        const QStringList layout = u(row.esLayout).split(QLatin1Char('/'));
        // ASSERT ends the whole test at the first row with a wrong count, since layout[i] would
        // otherwise run past the layout's end.
        ASSERT_EQ(parts.size(), layout.size());
        for (qsizetype i = 0; i < parts.size(); ++i) {
            const QString& part = parts[i];
            const QStringList roles = layout[i].split(QLatin1Char('+'));
            const QString heading = u(row.esHeading);
            // A part that is the heading alone must equal it exactly. A part led by H must start
            // with the heading immediately followed by the upright opening, with no blank between.
            if (roles == QStringList{u("H")}) {
                EXPECT_EQ(part, heading);
            } else if (roles.first() == u("H")) {
                // The upright line follows the heading at once.
                EXPECT_TRUE(part.startsWith(heading + esUpright(row.rune))) << part.toStdString();
            } else if (roles.first() == u("U")) {
                EXPECT_TRUE(part.startsWith(esUpright(row.rune))) << part.toStdString();
            } else if (roles.first() == u("I")) {
                EXPECT_TRUE(part.startsWith(esInverted(row.rune))) << part.toStdString();
            } else if (roles.first() == u("N")) {
                EXPECT_EQ(part, esNoInverted(row.rune));
            }
            // When an inverted line is joined onto a part, it must follow a blank. Algiz alone
            // joins it with "; ".
            if (roles.size() > 1 && roles.last() == u("I")) {
                const QString blank = row.rune == Rune::Algiz ? u("; ") : u(" ");
                EXPECT_TRUE(part.contains(blank + esInverted(row.rune))) << part.toStdString();
            }
            // A joined no-inverted sentence must close the part after a blank, as in Eiwaz's
            // "H+U+N".
            if (roles.size() > 1 && roles.last() == u("N")) {
                EXPECT_TRUE(part.endsWith(u(" ") + esNoInverted(row.rune))) << part.toStdString();
            }
            // The origin, alone or joined as in Inguz and Dagaz, is checked only by length, never
            // by its text.
            if (roles.last() == u("O")) {
                expectNear(part.size(), row.originLength);
            }
        }
    }
}

TEST(ChartTexts, VarendilAppearsOnceInTheOriginsOfNauthizAndLaguz)
{
    for (Rune rune : {Rune::Nauthiz, Rune::Laguz}) {
        const QString origin = chartText(rune, Language::Spanish, ChartEvent::Click).last();
        // Requiring one match both with and without case means no other capitalisation of the word
        // appears anywhere in the origin.
        EXPECT_EQ(origin.count(QStringLiteral("varendil")), 1) << name(rune).toStdString();
        EXPECT_EQ(origin.count(QStringLiteral("varendil"), Qt::CaseInsensitive), 1)
            << name(rune).toStdString();
    }
}

TEST(ChartTexts, RelatedWordsListHasHeadingLanguagesInOrderAndPhoneticValue)
{
    for (const ChartRow& row : kRows) {
        SCOPED_TRACE(name(row.rune).toStdString());
        const QStringList& parts = content::relatedWordsList(row.rune);
        const QString letters = QString::fromLatin1(row.languages);
        const QStringList tail = phoneticTail(row.rune);
        // Tiwaz's list holds one more text after the phonetic line that is not part of the tail;
        // its length is checked at the end of the test.
        const qsizetype formText = row.rune == Rune::Tiwaz ? 1 : 0;
        ASSERT_EQ(parts.size(), row.pressParts);
        // The expected count is the heading, one line per language, the phonetic line, the tail
        // and that extra text. For Fehu that is 1 + 8 + 1 + 0 + 0 = 10, and for Thurisaz 1 + 6 + 1
        // + 1 + 0 = 9.
        ASSERT_EQ(parts.size(), 1 + letters.size() + 1 + tail.size() + formText);

        EXPECT_EQ(parts[0], relatedHeading(row.rune));
        for (qsizetype i = 0; i < letters.size(); ++i) {
            const QString& line = parts[1 + i];
            EXPECT_TRUE(line.startsWith(languageLabel(letters[i]))) << line.toStdString();
            // Every language line glosses its words in parentheses.
            EXPECT_TRUE(line.contains(QLatin1Char('(')) && line.contains(QLatin1Char(')')))
                << line.toStdString();
        }
        const qsizetype phonetic = 1 + letters.size();
        EXPECT_EQ(parts[phonetic], u(row.phonetic));
        // For runes without a tail, mid with a length of 0 gives an empty list, so both sides are
        // empty.
        EXPECT_EQ(parts.mid(phonetic + 1, tail.size()), tail);
    }
    // With 388, the last Tiwaz text must be between 330 and 426 characters long.
    expectNear(content::relatedWordsList(Rune::Tiwaz).last().size(), 388);
}

TEST(ChartTexts, PortugueseClickHasHeadingUprightAndInvertedLines)
{
    for (const ChartRow& row : kRows) {
        SCOPED_TRACE(row.ptHeading);
        const QStringList& parts = chartText(row.rune, Language::Portuguese, ChartEvent::Click);
        ASSERT_EQ(parts.size(), 3);
        EXPECT_EQ(parts[0], u(row.ptHeading));
        EXPECT_TRUE(parts[1].startsWith(ptUpright(row.rune))) << parts[1].toStdString();
        // The same hasInvertedPosition test picks ptThird's text, so a rune with no inverted
        // position must match the whole sentence exactly.
        if (hasInvertedPosition(row.rune)) {
            EXPECT_TRUE(parts[2].startsWith(ptThird(row.rune))) << parts[2].toStdString();
        } else {
            EXPECT_EQ(parts[2], ptThird(row.rune));
        }
    }
}

// How a Portuguese press copy differs from the click text it copies.
enum class Edit { DropClosingStop, BlankAfterFirstComma, CircumflexForTilde };
// part indexes into the Portuguese click parts: 0 is the heading, 1 the upright line and 2 the
// third part.
struct PressEdit {
    Rune rune;
    int part;
    Edit edit;
};
// A rune not listed here must have identical press and click texts. A rune may appear more than
// once, with one edit per part.
const PressEdit kPressEdits[] = {
    {Rune::Uruz, 0, Edit::DropClosingStop},       {Rune::Nauthiz, 0, Edit::DropClosingStop},
    {Rune::Jera, 0, Edit::DropClosingStop},       {Rune::Eiwaz, 0, Edit::DropClosingStop},
    {Rune::Perthro, 0, Edit::DropClosingStop},    {Rune::Isa, 1, Edit::DropClosingStop},
    {Rune::Eiwaz, 1, Edit::DropClosingStop},      {Rune::Algiz, 1, Edit::DropClosingStop},
    {Rune::Sowelo, 1, Edit::DropClosingStop},     {Rune::Laguz, 1, Edit::DropClosingStop},
    {Rune::Nauthiz, 2, Edit::DropClosingStop},    {Rune::Kenaz, 2, Edit::DropClosingStop},
    {Rune::Isa, 2, Edit::DropClosingStop},        {Rune::Jera, 2, Edit::DropClosingStop},
    {Rune::Eiwaz, 2, Edit::DropClosingStop},      {Rune::Sowelo, 2, Edit::DropClosingStop},
    {Rune::Algiz, 2, Edit::BlankAfterFirstComma}, {Rune::Berkana, 2, Edit::CircumflexForTilde},
};

QString applyEdit(QString text, Edit edit)
{
    // Each edit first checks that the click text is in the state it expects, so a changed click
    // text fails here instead of being edited into something else.
    switch (edit) {
        case Edit::DropClosingStop:
            EXPECT_TRUE(text.endsWith(QLatin1Char('.')) || text.endsWith(QLatin1Char(':')))
                << text.toStdString();
            text.chop(1);
            break;
        case Edit::BlankAfterFirstComma: {
            // Only the first comma is touched, and it must not already have a blank after it.
            const qsizetype comma = text.indexOf(QLatin1Char(','));
            EXPECT_NE(text.at(comma + 1), QLatin1Char(' ')) << text.toStdString();
            text.insert(comma + 1, QLatin1Char(' '));
            break;
        }
        case Edit::CircumflexForTilde:
            // Exactly one occurrence is required, so the replace changes one word and nothing
            // else.
            EXPECT_EQ(text.count(u("desãnimo")), 1) << text.toStdString();
            text.replace(u("desãnimo"), u("desânimo"));
            break;
    }
    return text;
}

TEST(ChartTexts, PortuguesePressCopiesTheClickWithTheListedDifferencesOnly)
{
    int runesCopiedExactly = 0;
    for (int r = 0; r < kRuneCount; ++r) {
        QStringList expected = chartText(Rune(r), Language::Portuguese, ChartEvent::Click);
        for (const PressEdit& edit : kPressEdits) {
            if (edit.rune == Rune(r)) {
                expected[edit.part] = applyEdit(expected[edit.part], edit.edit);
            }
        }
        // A rune counts when no edit changed its expected list. The 11 distinct runes in
        // kPressEdits drop out, so 13 is kRuneCount less 11.
        runesCopiedExactly += expected == chartText(Rune(r), Language::Portuguese, ChartEvent::Click);
        EXPECT_EQ(chartText(Rune(r), Language::Portuguese, ChartEvent::MouseDown), expected)
            << name(Rune(r)).toStdString();
    }
    EXPECT_EQ(runesCopiedExactly, 13);
    // Two edited results are also spelled out literally. Eiwaz's heading loses its ":" and Isa's
    // last part loses its ".", so a wrong edit cannot match by mirroring the same mistake.
    EXPECT_EQ(chartText(Rune::Eiwaz, Language::Portuguese, ChartEvent::MouseDown).first(),
              u("Eiwaz: O Teixo"));
    EXPECT_EQ(chartText(Rune::Isa, Language::Portuguese, ChartEvent::MouseDown).last(),
              u("Não tem posição invertida"));
}

TEST(ChartTexts, TooltipsAreTheRunesNamesAndKeywordsInBothLanguages)
{
    // Entries follow Rune order and are compared exactly, including each leading blank and Ehwaz's
    // trailing blank.
    const std::array<std::pair<const char*, const char*>, kRuneCount> kTooltips = {{
        {" FEHU Posesiones", " FEHU Riquezas"},
        {" URUZ Fuerza", " URUZ Força"},
        {" THURISAZ Puerta", " THURISAZ Porta"},
        {" ANSUZ Señales", " ANSUZ sinais"},
        {" RAIDO Viaje", " RAIDO Viagem"},
        {" KANO Apertura", " KANO Apertura"},
        {" GEBO Asociación", " GEBO Associação"},
        {" WUNJO Alegría", " WUNJO Alegría"},
        {" HAGALAZ Destrucción", " HAGALAZ Destruição"},
        {" NAUTHIZ Restricción", " NAUTHIZ Restrição"},
        {" ISA Paro", " ISA Detenção"},
        {" JERA Cosecha", " JERA Colheta"},
        {" EIHWAZ Defensa", " EIHWAZ Defesa"},
        {" PERTH Iniciación", " PERTH Iniciação"},
        {" ALGIZ Protección", " ALGIZ Proteção"},
        {" SOWELU Totalidad", " SOWELU Totalidade"},
        {" TEIWAZ Guerrero", " TEIWAZ Guerreiro"},
        {" BERKANA Crecimiento", " BERKANA Crescimento"},
        {" EHWAZ Movimiento ", " EHWAZ Movimento "},
        {" MANNAZ El Yo", " MANNAZ O Eu"},
        {" LAGUZ Corriente", " LAGUZ Agua"},
        {" INGUZ Fertilidad", " INGUZ Fertilidade"},
        {" DAGAZ Transformación", " DAGAZ Transformação"},
        {" OTHILA Separación", " OTHILA Separação"},
    }};
    for (std::size_t n = 0; n < kTooltips.size(); ++n) {
        // Index n is the rune's position, so each language's list must hold one tooltip per rune
        // in enum order.
        EXPECT_EQ(content::runeTooltips(Language::Spanish)[n], u(kTooltips[n].first));
        EXPECT_EQ(content::runeTooltips(Language::Portuguese)[n], u(kTooltips[n].second));
    }
}

}  // namespace
}  // namespace varendil
