#pragma once

#include <QIcon>
#include <QImage>

// The pictures of the stories windows and their game, drawn in code; the
// program takes each on first use: both windows load hidden often, so loading
// unpacks nothing.
namespace varendil::content {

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
