#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <future>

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

// Everything a caption's look depends on, so that it can be laid out and
// drawn away from its label.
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
    qreal pixelRatio = 1;

    bool operator==(const CaptionLook&) const = default;
};

// The size of a label that sizes itself to these lines.
QSize captionExtent(const QStringList& lines, const QFont& font, int pitch);

// Draws the lines of a caption laid out as `look` says, from the painter's origin.
void drawCaption(QPainter& painter, const CaptionLook& look, const QFont& font, const QStringList& lines,
                 int ascent, int pitch);

// A caption laid out and drawn on a transparent picture of its label's size.
struct CaptionPrint {
    bool done = false;
    QStringList lines;
    // The size it was drawn at: the label's own, or the one it measured.
    QSize size;
    QImage picture;
};

// At start-up the GUI thread has no face loaded yet, and the first frame would
// load every face of its window one after the other, once the font list is
// read. Captions printed on pool threads from the moment the list is read are
// ready by the time the window is mapped, and the first frame draws them.
std::shared_future<CaptionPrint> printCaptionOnceFontListRead(CaptionLook look);

// Printing ahead pays at start-up only, while the GUI thread has no face
// loaded: from the reading of the font list until a caption is first drawn.
// Later windows draw their own captions, and the pool threads, left idle, let
// go of the faces they loaded. Touched on the GUI thread only.
void startPrintingCaptionsAhead();
bool printingCaptionsAhead();
void stopPrintingCaptionsAhead();

}  // namespace varendil::platform
