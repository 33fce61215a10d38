/*
 * Checks the Spanish and Portuguese reading texts against a hand-written table of the shape each
 * one must keep. Each Shape row gives an outcome name, its exact heading and a compact layout
 * string per panel. parse turns a layout into Parts, outcomeOf turns the outcome name into the
 * rune and orientation that readingText takes, and checkPanel compares each returned part with its
 * Part, using meaningOpening and activityOpening for the expected opening phrases. Further tests
 * check three Portuguese message labels, that no long sentence is shared by two outcomes of one
 * language, and that the JSON tables hold only reading and advice keys.
 */
#include <QRegularExpression>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "content/readings.h"
#include "content/text_data.h"

namespace varendil {
namespace {

using content::readingText;

// The shape every reading must keep: its heading, and per panel the roles of
// its parts ("H+M" is one part holding both; a number is that part's length).
struct Shape {
    // Language whose text readingText is asked for; it also picks the opening phrases and the "es"
    // or "pt" tag in failure messages.
    Language language;
    // Rune name and orientation separated by one space, as outcomeOf and activityOpening split it,
    // e.g. "Fehu Upright".
    const char* outcome;
    // Exact prefix that a part whose first role is H must start with, kept with its spacing and
    // punctuation; a part whose only role is H must equal it.
    const char* heading;
    // Layout in parse's grammar: parts separated by " / ", roles within a part joined by "+", and
    // an optional expected length after a space; a lone "B" is a blank part.
    const char* readingPanel;
    // Same grammar for the advice panel; "empty" means the panel must hold no parts at all.
    const char* advicePanel;
};

const Shape kShapes[] = {
    {Language::Spanish, "Fehu Upright", "Fehu:  El ganado, la riqueza....", "H / M / S / I 717", "A 132"},
    {Language::Spanish, "Uruz Upright", "Uruz : El toro bravo, la fuerza...", "H / M / S / I 266", "A 743"},
    {Language::Spanish, "Thurisaz Upright", "Thurisaz: Las espinas.", "H / M / S / B / I 777", "A 327"},
    {Language::Spanish, "Ansuz Upright", "Ansuz: ", "H+M / S / I 647", "A 302"},
    {Language::Spanish, "Raidho Upright", "Raidho: El carruaje...", "H / M+S / I 710", "A 439"},
    {Language::Spanish, "Kenaz Upright", "Kenaz: La antorcha...", "H / M / S / I 759", "empty"},
    {Language::Spanish, "Gebo Upright", " Gebo: Obsequio...", "H / M / S / I 261 / I 141", "A 508"},
    {Language::Spanish, "Wunjo Upright", "Wunjo: La alegria...", "H / M / S / B / I 710", "A 223"},
    {Language::Spanish, "Hagalaz Upright", "Hagalaz: El granizo...", "H / I 268 / I 429",
     "A 208 / A 609 / A 71"},
    {Language::Spanish, "Nauthiz Upright", "Nauthiz: La necesidad...", "H / M / I 380", "A 620"},
    {Language::Spanish, "Isa Upright", "Isa: El Hielo...", "H / I 786", "A 702"},
    {Language::Spanish, "Jera Upright", "Jera: La cosecha del año...", "H / M / S / B / I 726", "empty"},
    {Language::Spanish, "Eiwaz Upright", "Eiwaz: El arbol del Tejo...", "H / M / S / I 483", "A 665"},
    {Language::Spanish, "Perthro Upright", "Perthro: Algo oculto...", "H / M / S / I 502", "A 640"},
    {Language::Spanish, "Algiz Upright", "Algiz: La protección del Alce...", "H / M / S / I 731", "A 180"},
    {Language::Spanish, "Sowelo Upright", "Sowelo: El Sol...", "H+I 863", "A 981"},
    {Language::Spanish, "Tiwaz Upright", "TEIWAZ: LA ENERGIA DEL GUERRERO.", "H+I 233 / I 301", "A 821"},
    {Language::Spanish, "Berkana Upright", "Berkana: La Vid...", "H / M / B / S / I 741", "A 265"},
    {Language::Spanish, "Ehwaz Upright", "Ehwaz: El caballo...", "H / M+S / I 688", "A 360"},
    {Language::Spanish, "Mannaz Upright", "Mannaz: El Humano...",
     "H / M / S / B (one blank) / S / I 131 / I 306", "empty"},
    {Language::Spanish, "Laguz Upright", "Laguz: El agua...", "H / M / S / I 766", "empty"},
    {Language::Spanish, "Inguz Upright", "Inguz: La Fertilidad...", "H / M / I 731", "A 591"},
    {Language::Spanish, "Dagaz Upright", "Dagaz: El Día...", "H / M / B / B / I 678", "A 381"},
    {Language::Spanish, "Othila Upright", "Othila: La Herencia...", "H / M / S / I 192 / I 343", "A 315"},
    {Language::Spanish, "Ansuz Inverted", "Ansuz:  Palabras de Odin... ", "H / M / B / B / I 513", "T 188"},
    {Language::Spanish, "Berkana Inverted", "Berkana; La Vid...", "H / M / B / I 659", "T 367"},
    {Language::Spanish, "Ehwaz Inverted", "Ehwaz; el caballo...", "H / M / I 472", "T 556"},
    {Language::Spanish, "Algiz Inverted", "Algiz: La protección del Alce...", "H / M / I 562", "T 376"},
    {Language::Spanish, "Fehu Inverted", "Fehu:  El ganado, la riqueza....", "H / M / I 785", "A 117"},
    {Language::Spanish, "Kenaz Inverted", "Kenaz: La antorcha...", "H / M / S / I 664", "T 250"},
    {Language::Spanish, "Laguz Inverted", "Laguz: El agua...", "H / M / I 471", "T 577"},
    {Language::Spanish, "Mannaz Inverted", "Mannaz: El Humano...", "H / M / S / I 249 / I 121", "T 579"},
    {Language::Spanish, "Nauthiz Inverted", "Nauthiz: La necesidad...", "H / M / B / I 760", "T 247"},
    {Language::Spanish, "Othila Inverted", "Othila: La Herencia...", "H / M / S / B / I 601", "T 381"},
    {Language::Spanish, "Perthro Inverted", "Perthro: Algo oculto...", "H / M / I 422", "A 613"},
    {Language::Spanish, "Wunjo Inverted", "Wunjo: La alegria...", "H / M / I 635", "T 359"},
    {Language::Spanish, "Tiwaz Inverted", "Tiwaz: El dios Tyr...", "H / M / I 730", "T 398"},
    {Language::Spanish, "Uruz Inverted", "Uruz: El toro bravo, la fuerza...", "H / M / B / I 786", "T 243"},
    {Language::Spanish, "Thurisaz Inverted", " Thurisaz: Las espinas...", "H+M+S / B / I 434",
     "A 409 / T 218"},
    {Language::Spanish, "Raidho Inverted", "Raidho: El carruaje...", "H / M / B / I 647", "T 300"},
    {Language::Portuguese, "Fehu Upright", "Fehu: O gado a riqueza...", "H / M / S / I 659", "A 115"},
    {Language::Portuguese, "Uruz Upright", "Uruz: O toro bravo, a força...", "H / M+S / I 233", "A 703"},
    {Language::Portuguese, "Thurisaz Upright", "Thurisaz: Os espinhos...", "H / M / S / B / I 787", "A 317"},
    {Language::Portuguese, "Ansuz Upright", "Ansuz: ", "H+M+S / I 642", "A 297"},
    {Language::Portuguese, "Raidho Upright", "Raidho: A carruagem...", "H / M+S / I 607", "A 524"},
    {Language::Portuguese, "Kenaz Upright", "Kenaz: A tocha...", "H / M / S / I 708", "A 190"},
    {Language::Portuguese, "Gebo Upright", "Gebo: O presente...", "H / M / S / I 196 / S / I 279 / I 121",
     "A 466"},
    {Language::Portuguese, "Wunjo Upright", "Wunjo: A alegría....", "H / M / S / B / I 682", "A 214"},
    {Language::Portuguese, "Hagalaz Upright", "Hagalaz: Os granizo...", "H / M / S / I 701", "A 951"},
    {Language::Portuguese, "Nauthiz Upright", "Nauthiz: A necessidade...", "H / M / I 339", "A 527"},
    {Language::Portuguese, "Isa Upright", "Isa: O Gelo...", "H / I 739", "A 712"},
    {Language::Portuguese, "Jera Upright", "Jera : A colheita do ano...", "H / M / S / B / I 613", "A 186"},
    {Language::Portuguese, "Eiwaz Upright", "Eiwaz: O Teixo...", "H / M / S / I 453", "A 621"},
    {Language::Portuguese, "Perthro Upright", "Perthro: Algo oculto...", "H / M / S / I 496", "A 603"},
    {Language::Portuguese, "Algiz Upright", "Algiz: A proteção o Alce...", "H / M+S / I 342", "A 514"},
    {Language::Portuguese, "Sowelo Upright", "Sowelo: O Sol...", "H+I 672", "A 994"},
    {Language::Portuguese, "Tiwaz Upright", "O Deus Tiw: Energia do Guerreiro.", "H+I 213 / B / I 557",
     "A 557"},
    {Language::Portuguese, "Berkana Upright", "Berkana: O vidoeiro...", "H / M / S / B / I 452", "A 563"},
    {Language::Portuguese, "Ehwaz Upright", "Ehwaz: O cavalo...", "H / M+S / I 736", "A 371"},
    {Language::Portuguese, "Mannaz Upright", "Mannaz: O homen...", "H / M / S / B / I 215 / I 202 / I 71",
     "empty"},
    {Language::Portuguese, "Laguz Upright", "Laguz: A água...", "H / M / S / B / I 507", "A 322"},
    {Language::Portuguese, "Inguz Upright", "Inguz: A fertilidade...", "H / M+I 794", "A 589"},
    {Language::Portuguese, "Dagaz Upright", "Dagaz: O dia...", "H+M+I 261 / B / I 511", "A 400"},
    {Language::Portuguese, "Othila Upright", "Othila: A herença...", "H / M+S / I 566", "A 319"},
    {Language::Portuguese, "Ansuz Inverted", "Ansuz: Palavras de Odin... ", "H / M / B / B / I 541 / S",
     "T 185"},
    {Language::Portuguese, "Berkana Inverted", "Berkana: O vidoeiro...", "H / M / B / I 688", "T 358"},
    {Language::Portuguese, "Ehwaz Inverted", "Ehwaz: O cavalo...", "H / M / I 467", "T 520"},
    {Language::Portuguese, "Algiz Inverted", "Algiz: A proteção do Alce...", "H / M / I 587", "T 375"},
    {Language::Portuguese, "Fehu Inverted", "Fehu: O gado a riqueza...", "H / M / B / I 504", "A 381"},
    {Language::Portuguese, "Kenaz Inverted", "Kenaz: A tocha...", "H / M / I 775", "T 233"},
    {Language::Portuguese, "Laguz Inverted", "Laguz: A água...", "H / M / I 286", "T 475"},
    {Language::Portuguese, "Mannaz Inverted", "Mannaz: O homen...", "H / M / S / I 212 / I 149", "T 597"},
    {Language::Portuguese, "Nauthiz Inverted", "Nauthiz: A necessidade...", "H / M / B / I 282",
     "A 563 / T 242"},
    {Language::Portuguese, "Othila Inverted", "Othila: A herença...", "H / M / S / B / I 693", "T 331"},
    {Language::Portuguese, "Perthro Inverted", "Perthro: Algo oculto...", "H / M / I 458", "A 591"},
    {Language::Portuguese, "Wunjo Inverted", "Wunjo: A alegría....", "H / M / B / I 637", "T 379"},
    {Language::Portuguese, "Tiwaz Inverted", "Tiwaz: O deus Tyr...", "H / M / I 739", "T 390"},
    {Language::Portuguese, "Uruz Inverted", "Uruz: O toro bravo, a força...", "H / M / B / I 752", "T 216"},
    {Language::Portuguese, "Thurisaz Inverted", "Thurisaz: Os espinhos...", "H / M / S / I 403",
     "A 469 / T 219"},
    {Language::Portuguese, "Raidho Inverted", "Raidho: A carruagem...", "H / M / B / B / I 649", "T 289"},
};

// One piece of a layout: its roles in order, its expected length with 0 meaning the length is not
// checked, and whether a blank part must hold one space rather than nothing.
struct Part {
    QStringList roles;
    int length = 0;
    bool singleBlank = false;
};

// Splits a layout on " / " into Parts, while "empty" yields no parts so checkPanel expects an
// empty panel. For "H+I 233" the roles are {"H","I"} and the length is 233, and a piece with no
// number keeps length 0.
QList<Part> parse(const QString& layout)
{
    QList<Part> parts;
    if (layout == QLatin1String("empty")) {
        return parts;
    }
    for (QString piece : layout.split(QStringLiteral(" / "))) {
        Part part;
        if (piece.contains(QLatin1String("(one blank)"))) {
            part.singleBlank = true;
            // Cut at the parenthesis and trim, so that "B (one blank)" leaves just "B" for the
            // split on spaces below.
            piece = piece.left(piece.indexOf(QLatin1Char('('))).trimmed();
        }
        // split keeps empty pieces, so words[0] exists even when the piece has no words.
        const QStringList words = piece.split(QLatin1Char(' '));
        part.roles = words[0].split(QLatin1Char('+'));
        if (words.size() > 1) {
            // toInt gives 0 for text that is not a number, which leaves the length check off.
            part.length = words[1].toInt();
        }
        parts << part;
    }
    return parts;
}

// Compares the first word with runeQName of each rune index below kRuneCount, and treats any
// second word other than "Upright" as Inverted. An unmatched name records a non-fatal failure and
// returns Fehu upright so the loop over kShapes can go on.
std::pair<Rune, Orientation> outcomeOf(const QString& name)
{
    const QStringList words = name.split(QLatin1Char(' '));
    for (int r = 0; r < kRuneCount; ++r) {
        if (words[0] == content::runeQName(Rune(r))) {
            return {Rune(r),
                    words[1] == QLatin1String("Upright") ? Orientation::Upright : Orientation::Inverted};
        }
    }
    ADD_FAILURE() << "unknown outcome " << name.toStdString();
    return {Rune::Fehu, Orientation::Upright};
}

// How a meaning opens, where it does not open the usual way.
QString meaningOpening(Language language, const QString& outcome)
{
    // Outcomes whose meaning part opens with a phrase other than the default, kept with their
    // exact wording and spacing; an entry found here wins over the defaults at the end of the
    // function.
    static const std::map<QString, QString> spanish = {
        {QStringLiteral("Fehu Upright"), QStringLiteral(" Significa ")},
        {QStringLiteral("Gebo Upright"), QStringLiteral("  Significa ")},
        {QStringLiteral("Jera Upright"), QStringLiteral(" Es tiempo de ")},
        {QStringLiteral("Ehwaz Inverted"), QStringLiteral(" En la posición invertida significa ")},
        {QStringLiteral("Ansuz Inverted"), QStringLiteral(" En esta posición invertida significa  ")},
        {QStringLiteral("Berkana Inverted"), QStringLiteral("En eta posición invertida significa ")},
        {QStringLiteral("Tiwaz Inverted"), QStringLiteral("En la posición invertida ")},
    };
    // "Ansuz Upright" maps to an empty string, and every text starts with an empty string, so that
    // outcome's meaning opening is not constrained.
    static const std::map<QString, QString> portuguese = {
        {QStringLiteral("Fehu Upright"), QStringLiteral(" Representa ")},
        {QStringLiteral("Gebo Upright"), QStringLiteral(" Representa ")},
        {QStringLiteral("Jera Upright"), QStringLiteral(" E tempo da ")},
        {QStringLiteral("Hagalaz Upright"), QStringLiteral("Na posição normal representa ")},
        {QStringLiteral("Ansuz Upright"), QString()},  // runs on from the heading without a verb
        {QStringLiteral("Ansuz Inverted"), QStringLiteral("Em na posição invertida representa ")},
        {QStringLiteral("Ehwaz Inverted"), QStringLiteral("Na posição invertida saber")},
        {QStringLiteral("Nauthiz Inverted"), QStringLiteral("Na posição invertida  evite")},
    };
    // Any language other than Spanish reads the Portuguese table.
    const auto& table = language == Language::Spanish ? spanish : portuguese;
    const auto it = table.find(outcome);
    if (it != table.end()) {
        return it->second;
    }
    // Defaults by orientation, e.g. Spanish "Isa Upright" must open its meaning with "Significa "
    // and Portuguese "Kenaz Inverted" with "Na posição invertida representa ".
    const bool upright = outcome.endsWith(QLatin1String("Upright"));
    if (language == Language::Spanish) {
        return upright ? QStringLiteral("Significa ") : QStringLiteral("En la posición invertida significa ");
    }
    return upright ? QStringLiteral("Representa ") : QStringLiteral("Na posição invertida representa ");
}

// Expected opening of a T part, chosen by rune name and, for Thurisaz only, by the part's 1-based
// position. In kShapes, T parts appear only in inverted advice panels; Thurisaz's T is its second
// advice part ("A 409 / T 218"), so it expects " Actividad: " with a leading space. Portuguese has
// no Nauthiz case, so its "A 563 / T 242" row expects "Atividade: ".
QString activityOpening(Language language, const QString& outcome, int part)
{
    // Text before the first space, e.g. "Ehwaz" from "Ehwaz Inverted".
    const QString rune = outcome.section(QLatin1Char(' '), 0, 0);
    if (language == Language::Spanish) {
        if (rune == QLatin1String("Ansuz"))
            return QStringLiteral("Actividad de Ansuz invertido: ");
        if (rune == QLatin1String("Nauthiz"))
            return QStringLiteral("Actividad :");
        if (rune == QLatin1String("Wunjo"))
            return QStringLiteral("Actividades: ");
        if (rune == QLatin1String("Thurisaz") && part == 2)
            return QStringLiteral(" Actividad: ");
        if (QStringList{QStringLiteral("Ehwaz"), QStringLiteral("Laguz"), QStringLiteral("Mannaz")}.contains(
                rune)) {
            return QStringLiteral("Actividad de %1 invertida: ").arg(rune);
        }
        return QStringLiteral("Actividad: ");
    }
    if (rune == QLatin1String("Ansuz"))
        return QStringLiteral("Atividade de Ansuz invertido: ");
    if (rune == QLatin1String("Wunjo"))
        return QStringLiteral("Atividades: ");
    if (rune == QLatin1String("Thurisaz") && part == 2)
        return QStringLiteral(" Atividade: ");
    if (QStringList{QStringLiteral("Ehwaz"), QStringLiteral("Laguz"), QStringLiteral("Mannaz")}.contains(
            rune)) {
        return QStringLiteral("Atividade de %1 invertida: ").arg(rune);
    }
    return QStringLiteral("Atividade: ");
}

// Compares one panel's texts with its parsed parts, index by index. B parts must be empty or a
// single space and get no other check. Every other part must be non-blank, hold no newline and,
// when a length is given, be within 15% of it. A part led by H must start with the heading, and
// what follows the heading is what the M check reads, so in an H+M part the meaning phrase must
// come right after the heading.
void checkPanel(const Shape& shape, const QStringList& texts, const QList<Part>& parts, const char* panel)
{
    // Failure tag with language code, outcome and panel, e.g. "es Fehu Upright readingPanel",
    // extended with the part number below.
    const QString where =
        QStringLiteral("%1 %2 %3")
            .arg(shape.language == Language::Spanish ? QStringLiteral("es") : QStringLiteral("pt"),
                 QString::fromUtf8(shape.outcome), QString::fromLatin1(panel));
    // With a different count the indexes no longer line up, so the ASSERT returns from this call;
    // the calling test still goes on to the next panel.
    ASSERT_EQ(texts.size(), parts.size()) << where.toStdString();
    const QString outcome = QString::fromUtf8(shape.outcome);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const Part& part = parts[i];
        const QString& text = texts[i];
        const std::string at = (where + QStringLiteral(" part %1").arg(i + 1)).toStdString();
        if (part.roles == QStringList{QStringLiteral("B")}) {
            EXPECT_EQ(text, part.singleBlank ? QStringLiteral(" ") : QString()) << at;
            continue;
        }
        EXPECT_FALSE(text.trimmed().isEmpty()) << at;
        EXPECT_FALSE(text.contains(QLatin1Char('\n'))) << at;
        if (part.length > 0) {
            // Tolerance is 15% of the expected length: for 717 the allowed difference is 107.55,
            // so sizes 610 to 824 pass.
            EXPECT_NEAR(double(text.size()), double(part.length), part.length * 0.15) << at;
        }
        QString rest = text;
        if (part.roles.first() == QLatin1String("H")) {
            const QString heading = QString::fromUtf8(shape.heading);
            // ASSERT so that mid below never runs on a text that lacks the heading; a failure here
            // ends the check of this whole panel.
            ASSERT_TRUE(text.startsWith(heading)) << at;
            if (part.roles.size() == 1) {
                EXPECT_EQ(text, heading) << at;
            }
            // Everything after the heading; for a part with no H role, rest stays the whole text.
            rest = text.mid(heading.size());
        }
        // Reads rest, so a lone M part is checked from its first character and an H+M part from
        // just after the heading.
        if (part.roles.contains(QStringLiteral("M"))) {
            EXPECT_TRUE(rest.startsWith(meaningOpening(shape.language, outcome)))
                << at << " opens " << rest.left(40).toStdString();
        }
        // i + 1 is the 1-based position that activityOpening needs to pick Thurisaz's second-part
        // opening.
        if (part.roles.first() == QLatin1String("T")) {
            EXPECT_TRUE(text.startsWith(activityOpening(shape.language, outcome, int(i) + 1))) << at;
        }
        // Only an S part standing alone is capped at 200 characters; S combined with other roles,
        // as in "M+S", is not.
        if (part.roles.first() == QLatin1String("S") && part.roles.size() == 1) {
            EXPECT_LE(text.size(), 200) << at;
        }
    }
}

// Each row is looked up by its rune, orientation and language, and both panels are checked against
// their layouts.
TEST(ReadingTexts, EveryEntryKeepsItsShapeHeadingsPhrasesAndLengths)
{
    for (const Shape& shape : kShapes) {
        const auto [rune, orientation] = outcomeOf(QString::fromUtf8(shape.outcome));
        const content::ReadingText& text = readingText(rune, orientation, shape.language);
        checkPanel(shape, text.readingPanel, parse(QString::fromUtf8(shape.readingPanel)), "readingPanel");
        checkPanel(shape, text.advicePanel, parse(QString::fromUtf8(shape.advicePanel)), "advicePanel");
    }
}

// Each index points at an S part of the row's Portuguese layout in kShapes: the fifth part of Gebo
// upright, the sixth of Ansuz inverted and the third of Othila inverted. Only Gebo's label follows
// a leading space.
TEST(ReadingTexts, PortugueseMessagesOpenWithTheirCapitalisedLabel)
{
    EXPECT_TRUE(readingText(Rune::Gebo, Orientation::Upright, Language::Portuguese)
                    .readingPanel[4]
                    .startsWith(QStringLiteral(" MENSAGEM: ")));
    EXPECT_TRUE(readingText(Rune::Ansuz, Orientation::Inverted, Language::Portuguese)
                    .readingPanel[5]
                    .startsWith(QStringLiteral("MENSAGEM: ")));
    EXPECT_TRUE(readingText(Rune::Othila, Orientation::Inverted, Language::Portuguese)
                    .readingPanel[2]
                    .startsWith(QStringLiteral("MENSAGEM: ")));
}

// For each language, every part is split into sentences at . ! ? : and ; and each trimmed sentence
// of 40 or more characters is recorded with the first outcome that holds it. The same sentence
// under a second outcome fails, while a repeat within one outcome passes.
TEST(ReadingTexts, NoProseIsRepeatedBetweenEntries)
{
    for (Language language : {Language::Spanish, Language::Portuguese}) {
        std::map<QString, QString> seen;  // sentence -> outcome
        for (const Shape& shape : kShapes) {
            if (shape.language != language) {
                continue;
            }
            const auto [rune, orientation] = outcomeOf(QString::fromUtf8(shape.outcome));
            const content::ReadingText& text = readingText(rune, orientation, language);
            const QString heading = QString::fromUtf8(shape.heading);
            for (const QString& part : text.readingPanel + text.advicePanel) {
                // Upright and inverted rows of a rune can share a heading, as the two Fehu rows
                // do, so a part's heading is taken off before its sentences are compared.
                QString prose = part.startsWith(heading) ? part.mid(heading.size()) : part;
                for (const QString& sentence : prose.split(QRegularExpression(QStringLiteral("[.!?:;]")))) {
                    const QString s = sentence.trimmed();
                    // Pieces under 40 characters, such as labels and short fragments, may repeat
                    // freely.
                    if (s.size() < 40) {
                        continue;
                    }
                    // emplace leaves an existing entry untouched, so it->second names the outcome
                    // that first held the sentence.
                    const auto [it, fresh] = seen.emplace(s, QString::fromUtf8(shape.outcome));
                    EXPECT_TRUE(fresh || it->second == QString::fromUtf8(shape.outcome))
                        << "repeated in " << shape.outcome << " and " << it->second.toStdString() << ": "
                        << s.toStdString();
                }
            }
        }
    }
}

// A text is keyed by the panel it fills; a key the readers do not know would
// leave its panel empty without a word.
TEST(ReadingTexts, EveryEntryOfBothTablesHoldsOnlyReadingAndAdviceTexts)
{
    // The only keys accepted inside any entry of the four tables.
    const std::set<QString> roles = {QStringLiteral("reading"), QStringLiteral("advice")};
    for (const char* name : {"readings_es.json", "readings_pt.json", "views_es.json", "views_pt.json"}) {
        const QJsonObject table = content::loadTextData(QString::fromUtf8(name)).object();
        // Catches a table that loads with no entries, which would otherwise pass the key loop
        // vacuously.
        EXPECT_FALSE(table.isEmpty()) << name;
        for (auto entry = table.begin(); entry != table.end(); ++entry) {
            for (const QString& key : entry.value().toObject().keys()) {
                EXPECT_TRUE(roles.contains(key))
                    << name << ' ' << entry.key().toStdString() << ' ' << key.toStdString();
            }
        }
    }
    // QJsonObject::keys returns keys in sorted order, so this requires the two readings tables to
    // have the same entries regardless of their order in the files; the views tables are not
    // compared.
    EXPECT_EQ(content::loadTextData(QStringLiteral("readings_es.json")).object().keys(),
              content::loadTextData(QStringLiteral("readings_pt.json")).object().keys());
}

}  // namespace
}  // namespace varendil
