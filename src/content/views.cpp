/*
 * Parses views_es.json and views_pt.json once, on the first lookup, into maps from stamp name to
 * that stamp's reading and advice parts. A lookup returns a reference into those maps, or to one
 * static empty entry.
 */
#include "content/views.h"

#include <QJsonObject>
#include <map>

#include "content/text_data.h"

namespace varendil::content {

namespace {

using Table = std::map<QString, ViewOwnText>;

Table parseTable(const QJsonObject& root)
{
    Table table;
    for (auto it = root.begin(); it != root.end(); ++it) {
        const QJsonObject entry = it.value().toObject();
        table[it.key()] = {toStringList(entry.value(QStringLiteral("reading"))),
                           toStringList(entry.value(QStringLiteral("advice")))};
    }
    return table;
}

}  // namespace

const ViewOwnText& viewOwnText(const QString& stampName, Language language)
{
    static const PerLanguage<Table> tables = loadBothLanguages(QStringLiteral("views"), parseTable);
    static const ViewOwnText none;
    const Table& table = tables[language];
    const auto it = table.find(stampName);
    // The reference stays valid for the whole run, because both tables and the empty entry are
    // function statics.
    return it == table.end() ? none : it->second;
}

}  // namespace varendil::content
