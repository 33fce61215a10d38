#pragma once

#include <QIcon>
#include <QImage>

#include "content/picture_sizes.h"

// Every built-in picture as the build paints it, each on first use and kept.
// Only the build's tools link this; the program shows the pixels they write
// (content/pictures.h).
namespace varendil::content::painting {

// The chart of the 24 runes, three rows of eight, 457 x 321 px.
const QImage& boardPicture();
// The title banner, 521 x 113 px.
const QImage& bannerPicture();
// The welcome painting, with room for the title, 770 x 401 px.
const QImage& welcomePicture();
// Photograph of the outcome in photograph slot 0..41, at that slot's own pixel size.
const QImage& runePhotograph(int slot);
// The cover of 42 face-down stones, 438 x 508 px.
const QImage& coverPicture();
// The back of one face-down stone, 446 x 435 px.
const QImage& stoneBack();

QIcon mainIcon();
QIcon welcomeIcon();

// The seer of the welcome painting again, faded so the texts over them stay
// legible: mirrored, facing right, 328 x 413 px, and facing left, 330 x 461 px.
const QImage& creditsLeftPicture();
const QImage& creditsRightPicture();

// The find and replace windows' icon: a magnifying glass over a written page.
QIcon findIcon();

// The lion at the top-left corner of the story panel, 86 x 102 px.
const QImage& lionPicture();
// The Spanish stories window's icon: the lion at 114 x 126 px.
QIcon lionIcon();
// The face of the stone behind back k (0..13): the rune with its number and
// name in the cycle; back 3 is the blank rune, a plain stone.
const QImage& initiationStonePicture(int back);
// The ring the backs are laid on: two concentric circles on white, 2150 x 2245 px.
const QImage& ringPicture();

}  // namespace varendil::content::painting
