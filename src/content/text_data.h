#pragma once

#include <QJsonDocument>
#include <QJsonObject>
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

// A text table shipped in both languages, "<stem>_es.json" and "<stem>_pt.json",
// each read whole and turned into the program's table by parse.
template <class Parse>
auto loadBothLanguages(const QString& stem, Parse parse) -> PerLanguage<decltype(parse(QJsonObject()))>
{
    return {parse(loadTextData(stem + QStringLiteral("_es.json")).object()),
            parse(loadTextData(stem + QStringLiteral("_pt.json")).object())};
}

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
