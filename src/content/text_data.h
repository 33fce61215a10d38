#pragma once

#include <QJsonDocument>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <string_view>

#include "content/runes.h"

namespace varendil::content {

// A text table shipped inside the program; a missing or broken one is a
// build fault, so it stops the program at once rather than show empty panels.
QJsonDocument loadTextData(const QString& name);
QStringList toStringList(const QJsonValue& value);
QString languageSuffix(bool spanish);

// The program's table keys and rune names are plain ASCII literals.
inline QString toQString(std::string_view ascii)
{
    return QString::fromLatin1(ascii.data(), qsizetype(ascii.size()));
}
inline QString runeQName(Rune rune)
{
    return toQString(runeName(rune));
}

}  // namespace varendil::content
