/*
 * Keeps the chosen language in one variable and, on each change, passes the matching locale name
 * to the translation service when the services hold one.
 */
#include "content/language.h"

#include "platform/services.h"

namespace varendil {

namespace {

Language chosenLanguage = Language::Portuguese;

}  // namespace

Language currentLanguage()
{
    return chosenLanguage;
}

void setLanguage(Language language)
{
    chosenLanguage = language;
    if (platform::TranslationService* translations = platform::services().translations.get()) {
        translations->useLanguage(language == Language::Spanish ? QStringLiteral("es")
                                                                : QStringLiteral("pt_BR"));
    }
}

}  // namespace varendil
