#!/usr/bin/env bash
# The long storm by hand: a release build on a real X server under xvfb-run.
#   scripts/storm-long.sh [minutes, default 30] [binary]
set -euo pipefail
cd "$(dirname "$0")/.."
minutes="${1:-30}"
binary="${2:-}"
if [[ -z "$binary" ]]; then
    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build build/release -j4 --target varendil_storm_long
    binary=build/release/tests/varendil_storm_long
fi
if [[ -z "${XDG_RUNTIME_DIR:-}" ]]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
    export XDG_RUNTIME_DIR
fi
# Qt answers the window manager's ping as it handles its events, which the storm does after each one.
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1920x1200x24" "$binary" --minutes "$minutes"
