#pragma once

#include <QFont>
#include <QPointF>
#include <QString>
#include <optional>

class QPainter;

namespace varendil::platform {

// The blackletter of the titles has no accented letters but ä, ö and ü; Qt
// would take the others from another face, with that face's width, so that
// "extraídos" read "extraí dos". In a face that lacks them, an accented letter
// is the face's own base letter (an i without its dot) under an accent, and
// takes the base letter's width.

// The width of `text` in `font`, each composed letter as wide as its base.
int textAdvance(const QFont& font, const QString& text);

// How far a letter the face lacks, and that is composed, reaches above the
// baseline, accent included; nothing for any other letter.
std::optional<int> composedHeight(const QFont& font, QChar letter);

// Draws `text` from `baseline`'s point as QPainter::drawText does, composing
// the accented letters the face lacks. The painter's font and pen are used.
void drawComposedText(QPainter& painter, QPointF baseline, const QString& text);

}  // namespace varendil::platform
