#pragma once

#include <QImage>

// The two pictures of the credits window: the seer of the welcome painting
// again, faded so the texts over them stay legible.
namespace varendil::content {

// The figure faded and mirrored, facing right, 328 x 413 px.
const QImage& creditsLeftPicture();
// The figure faded, facing left, 330 x 461 px.
const QImage& creditsRightPicture();

}  // namespace varendil::content
