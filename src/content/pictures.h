#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QRectF>
#include <QSize>

#include "content/runes.h"

class QPainter;

// The program's built-in pictures, all drawn in code. The build paints them
// (the painting library and its tool); the program unpacks each on first use
// and keeps it, so start-up pays only for what is shown.
namespace varendil::content {

// The chart of the 24 runes, three rows of eight, 457 x 321 px.
const QImage& boardPicture();
// The title banner, 521 x 113 px.
const QImage& bannerPicture();
// The welcome painting, with room for the title. It is painted at 770 x 401 px,
// and the program gets it at the size its welcome window shows it.
const QImage& welcomePicture();
inline constexpr QSize kWelcomePictureShown{776, 389};
// Photograph of the outcome in photograph slot 0..41, at that slot's own pixel size.
const QImage& runePhotograph(int slot);
// The cover of 42 face-down stones, 438 x 508 px.
const QImage& coverPicture();
// The back of one face-down stone, 446 x 435 px.
const QImage& stoneBack();

QIcon mainIcon();
QIcon welcomeIcon();

// Unpacks what the welcome window shows first; safe on any thread, so start-up
// can do it while the windows are being built.
void prepareWelcomePictures();

// The hooded seer who stands in the welcome painting, drawn into box (feet on
// its bottom edge, staff reaching a little above its top), for pictures that
// show the same figure again.
void paintWelcomeFigure(QPainter& painter, const QRectF& box, const QColor& cloak, const QColor& rim);

}  // namespace varendil::content
