#pragma once

#include <QColor>
#include <QSize>
#include <QString>
#include <QStringList>

#include "platform/fonts.h"

class QPainter;

namespace varendil::platform {

enum class LineAlignment { Left, Right, Center };

// Breaks a caption into the lines a label shows at `width` pixels: a word
// that does not fit starts a new line, and a run of blanks that does not fit
// ends the line (so a long run of blanks pushes what follows onto the next one).
// In a caption too wide for one line, a run of three blanks or more between
// words ends the line too, whatever its width: it was typed to start the next
// phrase on a line of its own.
QStringList breakCaption(const QString& text, const QFont& font, int width);

// How many of `lineCount` lines a label `height` pixels high shows: whole
// lines only, so no sliver of letters shows under the last one.
int shownLineCount(int height, int ascent, int pitch, int lineCount);

// Where a line of `advance` pixels starts in a label `width` pixels wide.
int lineLeft(LineAlignment alignment, int width, int advance);

// Everything a caption's look depends on.
struct CaptionLook {
    QString text;
    FontSpec style;
    // The width its lines break at; an autosized label's is unbounded.
    int wrapWidth = 0;
    // The label's size, or an invalid size for a label that sizes itself to
    // the caption and has not been measured yet.
    QSize size;
    LineAlignment alignment = LineAlignment::Left;
    QColor pen;
};

// The size of a label that sizes itself to these lines.
QSize captionExtent(const QStringList& lines, const QFont& font, int pitch);

// Draws the lines of a caption laid out as `look` says, from the painter's origin.
void drawCaption(QPainter& painter, const CaptionLook& look, const QFont& font, const QStringList& lines,
                 int ascent, int pitch);

}  // namespace varendil::platform
