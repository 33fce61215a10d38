/*
 * Loads the chart's rune texts and hot-spot tooltips for both languages once, on first use, from
 * the "chart" text data, and hands out references into that cached table.
 */
#include "content/chart_texts.h"

#include <QJsonArray>
#include <QJsonObject>

#include "content/text_data.h"

namespace varendil::content {

namespace {

struct ChartTable {
    std::array<std::array<QStringList, 2>, kRuneCount> texts;
    std::array<QString, kRuneCount> tooltips;
};

ChartTable parseTable(const QJsonObject& root)
{
    const QJsonObject runes = root.value(QStringLiteral("runes")).toObject();
    const QJsonArray tooltips = root.value(QStringLiteral("tooltips")).toArray();
    ChartTable table;
    for (int r = 0; r < kRuneCount; ++r) {
        const QJsonObject entry = runes.value(runeQName(Rune(r))).toObject();
        // Index 0 holds the click text and index 1 the press text, matching ChartEvent's values,
        // which chartText uses as the index.
        table.texts[std::size_t(r)] = {toStringList(entry.value(QStringLiteral("click"))),
                                       toStringList(entry.value(QStringLiteral("press")))};
        table.tooltips[std::size_t(r)] = tooltips.at(r).toString();
    }
    return table;
}

const ChartTable& table(Language language)
{
    // Both languages are parsed by the first call; later calls reuse this static.
    static const PerLanguage<ChartTable> tables = loadBothLanguages(QStringLiteral("chart"), parseTable);
    return tables[language];
}

}  // namespace

const QStringList& chartText(Rune rune, Language language, ChartEvent event)
{
    return table(language).texts[std::size_t(rune)][std::size_t(event)];
}

const std::array<QString, kRuneCount>& runeTooltips(Language language)
{
    return table(language).tooltips;
}

}  // namespace varendil::content
