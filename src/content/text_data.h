#pragma once

#include <QJsonDocument>
#include <QJsonValue>
#include <QString>
#include <QStringList>

namespace varendil::content {

// A text table shipped inside the program; a missing or broken one is a
// build fault, so it stops the program at once rather than show empty panels.
QJsonDocument loadTextData(const QString& name);
QStringList toStringList(const QJsonValue& value);
QString languageSuffix(bool spanish);

}  // namespace varendil::content
