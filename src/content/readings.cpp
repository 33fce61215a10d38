/*
 * Builds, for each language, a table of reading and advice texts for every rune in both
 * orientations. A text is found at index rune * 2 + orientation, and both tables are loaded once,
 * on first use.
 */
#include "content/readings.h"

#include <QJsonObject>
#include <array>

#include "content/text_data.h"

namespace varendil::content {

namespace {

using Table = std::array<ReadingText, kRuneCount * 2>;

Table parseTable(const QJsonObject& root)
{
    Table table;
    for (int r = 0; r < kRuneCount; ++r) {
        for (int o = 0; o < 2; ++o) {
            // o = 0 reads the " Upright" key and o = 1 the " Inverted" key; readingText relies on
            // int(orientation) giving the same two numbers.
            const QString key =
                runeQName(Rune(r)) + (o == 0 ? QStringLiteral(" Upright") : QStringLiteral(" Inverted"));
            const QJsonObject entry = root.value(key).toObject();
            table[std::size_t(r * 2 + o)] = {toStringList(entry.value(QStringLiteral("reading"))),
                                             toStringList(entry.value(QStringLiteral("advice")))};
        }
    }
    return table;
}

}  // namespace

const ReadingText& readingText(Rune rune, Orientation orientation, Language language)
{
    // Both languages are parsed on the first call only.
    static const PerLanguage<Table> tables = loadBothLanguages(QStringLiteral("readings"), parseTable);
    return tables[language][std::size_t(int(rune) * 2 + int(orientation))];
}

}  // namespace varendil::content
