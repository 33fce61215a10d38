#include "content/views.h"

#include <QJsonObject>
#include <map>

#include "content/text_data.h"

namespace varendil::content {

namespace {

using Table = std::map<QString, ViewOwnText>;

Table loadTable(Language language)
{
    const QJsonObject root =
        loadTextData(QStringLiteral("views_%1.json").arg(languageSuffix(language == Language::Spanish)))
            .object();
    Table table;
    for (auto it = root.begin(); it != root.end(); ++it) {
        const QJsonObject entry = it.value().toObject();
        table[it.key()] = {toStringList(entry.value(QStringLiteral("label26"))),
                           toStringList(entry.value(QStringLiteral("label25")))};
    }
    return table;
}

}  // namespace

const ViewOwnText& viewOwnText(const QString& stampName, Language language)
{
    static const Table spanish = loadTable(Language::Spanish);
    static const Table portuguese = loadTable(Language::Portuguese);
    static const ViewOwnText none;
    const Table& table = language == Language::Spanish ? spanish : portuguese;
    const auto it = table.find(stampName);
    return it == table.end() ? none : it->second;
}

}  // namespace varendil::content
