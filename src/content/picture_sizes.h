#pragma once

#include <QSize>

namespace varendil::content {

// The welcome painting is painted at 770 x 401 px, and the program gets it at
// the size its welcome window shows it.
inline constexpr QSize kWelcomePictureShown{776, 389};

}  // namespace varendil::content
