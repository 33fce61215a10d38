#pragma once

#include <QIcon>

namespace varendil::content {

// The find and replace windows' icon: a magnifying glass over a written page.
QIcon findIcon();

}  // namespace varendil::content
