#pragma once

namespace varendil {

// The start-up.
struct App {
    static void start();
};

}  // namespace varendil
