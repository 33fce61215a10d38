/*
 * Reads the initiation-cycle texts for both languages from the cycle.json resource once, on the
 * first call to cycleTexts; each of "texts", "intro" and "hint" holds one entry per language key.
 */
#include "content/cycle_texts.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace varendil::content {

namespace {

PerLanguage<CycleTexts> readCycleTexts()
{
    PerLanguage<CycleTexts> texts;
    QFile file(QStringLiteral(":/content/cycle.json"));
    // If the resource cannot be opened, every text stays empty in both languages.
    if (!file.open(QIODevice::ReadOnly)) {
        return texts;
    }
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    for (const auto& [language, key] : {std::pair{Language::Spanish, QStringLiteral("es")},
                                        std::pair{Language::Portuguese, QStringLiteral("pt")}}) {
        CycleTexts& t = texts[language];
        const QJsonArray stones = root.value(QStringLiteral("texts")).toObject().value(key).toArray();
        // Copies at most 14 stone texts: extra array entries are ignored and missing ones stay
        // empty.
        for (qsizetype k = 0; k < stones.size() && k < qsizetype(t.stones.size()); ++k) {
            t.stones[std::size_t(k)] = stones.at(k).toString();
        }
        t.intro = root.value(QStringLiteral("intro")).toObject().value(key).toString();
        t.hint = root.value(QStringLiteral("hint")).toObject().value(key).toString();
    }
    return texts;
}

}  // namespace

const CycleTexts& cycleTexts(Language language)
{
    static const PerLanguage<CycleTexts> texts = readCycleTexts();
    return texts[language];
}

}  // namespace varendil::content
