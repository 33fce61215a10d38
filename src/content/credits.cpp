/*
 * Reads the credits window's texts for Spanish and Portuguese from credits.json on the first call
 * to creditsTexts and keeps them for the program's life; each language is the object under "es" or
 * "pt".
 */
#include "content/credits.h"

#include <QJsonObject>

#include "content/text_data.h"

namespace varendil::content {

namespace {

CreditsTexts readCredits(const QJsonObject& object)
{
    CreditsTexts texts;
    texts.caption = object.value(QStringLiteral("caption")).toString();
    texts.heading = object.value(QStringLiteral("heading")).toString();
    // Bibliography and poem are stored as arrays of lines and joined with line feeds into one
    // text, so a three-entry array gives two line breaks.
    texts.bibliography = toStringList(object.value(QStringLiteral("bibliography"))).join(QLatin1Char('\n'));
    texts.dedication = object.value(QStringLiteral("dedication")).toString();
    texts.poem = toStringList(object.value(QStringLiteral("poem"))).join(QLatin1Char('\n'));
    texts.exit = object.value(QStringLiteral("exit")).toString();
    return texts;
}

}  // namespace

const PerLanguage<CreditsTexts>& creditsTexts()
{
    static const PerLanguage<CreditsTexts> texts = [] {
        const QJsonObject root = loadTextData(QStringLiteral("credits.json")).object();
        return PerLanguage<CreditsTexts>{readCredits(root.value(QStringLiteral("es")).toObject()),
                                         readCredits(root.value(QStringLiteral("pt")).toObject())};
    }();
    return texts;
}

}  // namespace varendil::content
