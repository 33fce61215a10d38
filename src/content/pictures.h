#pragma once

#include <QIcon>
#include <QImage>

#include "content/picture_sizes.h"

// The program's built-in pictures. The build paints them (the painting library
// and its tool, content/pictures/painted.h) and compiles in their pixels; the
// program unpacks each on first use and keeps it, so start-up pays only for
// what is shown.
namespace varendil::content {

// The chart of the 24 runes, three rows of eight, 457 x 321 px.
const QImage& boardPicture();
// The title banner, 521 x 113 px.
const QImage& bannerPicture();
// The welcome painting, with room for the title, at the size its window shows
// it (kWelcomePictureShown).
const QImage& welcomePicture();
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

// The two pictures of the credits window: the seer of the welcome painting
// again, faded so the texts over them stay legible. Mirrored, facing right,
// 328 x 413 px, and facing left, 330 x 461 px.
const QImage& creditsLeftPicture();
const QImage& creditsRightPicture();

// The find and replace windows' icon: a magnifying glass over a written page.
QIcon findIcon();

// The pictures of the stories windows and their game. Both windows load hidden
// often, so loading unpacks nothing.
// The lion at the top-left corner of the story panel, 86 x 102 px.
const QImage& lionPicture();
// The Spanish stories window's icon: the lion at 114 x 126 px.
QIcon lionIcon();
// The face of the stone behind back k (0..13): the rune with its number and
// name in the cycle; back 3 is the blank rune, a plain stone.
const QImage& initiationStonePicture(int back);
// The ring the backs are laid on: two concentric circles on white, 2150 x 2245 px.
const QImage& ringPicture();

}  // namespace varendil::content
