/*
 * Loads JSON text tables from the Qt resource prefix ":/content/", stopping the program through
 * qFatal on a missing or unparsable table. It also flattens a JSON array into a string list.
 */
#include "content/text_data.h"

#include <QFile>
#include <QJsonArray>
#include <cstdlib>

namespace varendil::content {

QJsonDocument loadTextData(const QString& name)
{
    QFile file(QStringLiteral(":/content/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("missing built-in text table %s", qPrintable(name));
    }
    QJsonParseError error{};
    QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        qFatal("broken built-in text table %s: %s", qPrintable(name), qPrintable(error.errorString()));
    }
    return document;
}

QStringList toStringList(const QJsonValue& value)
{
    QStringList list;
    for (const QJsonValue& item : value.toArray()) {
        // A non-string item gives an empty QString, so the list keeps one entry per array item.
        list << item.toString();
    }
    return list;
}

}  // namespace varendil::content
