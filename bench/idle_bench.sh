#!/usr/bin/env bash
# The welcome window's idle, as processor time over 20 s of the program left
# alone on Xvfb: as it runs, against the same program with no sound backend to
# be had (QT_MEDIA_BACKEND names none), which plays no music at all and is the
# floor, what the blinking links cost. On a machine with no sound device the
# music must add at most 0.1 % of a processor.
#   bench/idle_bench.sh <the program> [seconds, default 20]
set -euo pipefail
program=$(readlink -f "$1")
seconds="${2:-20}"
settle=6
hz=$(getconf CLK_TCK)
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR="$runtime"

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1600x900x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1

# Processor time in clock ticks that the program spends in `seconds` once settled.
idle_ticks()
{
    (cd "$(dirname "$program")" && exec env DISPLAY="$display" "$@" "$program") >/dev/null 2>&1 &
    local pid=$!
    sleep "$settle"
    local before after
    before=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    sleep "$seconds"
    after=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo $((after - before))
}

ours=$(idle_ticks env)
floor=$(idle_ticks env QT_MEDIA_BACKEND=none)
kill "$xvfb"
wait "$xvfb" 2>/dev/null || true

awk -v ours="$ours" -v floor="$floor" -v hz="$hz" -v s="$seconds" 'BEGIN {
    added = (ours - floor) / hz / s * 100
    printf "%-34s floor %7.0f ms  ours %7.0f ms  in %d s  music adds %5.3f %% of a processor  goal <= 0.100  %s\n",
           "welcome window idle", floor * 1000 / hz, ours * 1000 / hz, s, added, added <= 0.1 ? "met" : "MISSED"
}'
