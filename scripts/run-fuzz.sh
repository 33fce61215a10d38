#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a fixed time over its
# corpus in fuzz/corpus/<target>. Any finding fails the run; its input is kept in
# build/fuzz/findings/<target> to become a regression input once it is fixed.
#   scripts/run-fuzz.sh [seconds per target, default 20]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
seconds="${1:-20}"
jobs=$(( $(nproc) > 4 ? 4 : $(nproc) ))
export QT_QPA_PLATFORM=offscreen
if [[ -z "${XDG_RUNTIME_DIR:-}" ]]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
    export XDG_RUNTIME_DIR
fi
# Qt's own libraries are not instrumented; what they keep until exit is not ours to judge.
export ASAN_OPTIONS=detect_leaks=0
export UBSAN_OPTIONS=print_stacktrace=1

cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
    -DVARENDIL_FUZZ=ON -DVARENDIL_BUILD_TESTS=OFF -DVARENDIL_BUILD_BENCH=OFF >/dev/null
cmake --build build/fuzz -j "$jobs"

status=0
# Absolute paths: a target may move its current directory, as the program does.
for corpus in "$root"/fuzz/corpus/*/; do
    target=$(basename "$corpus")
    binary="$root/build/fuzz/fuzz/$target"
    if [[ ! -x "$binary" ]]; then
        echo "fuzz: $target has a corpus but is not built; skipped"
        continue
    fi
    work=$(mktemp -d)
    findings="$root/build/fuzz/findings/$target"
    log="$root/build/fuzz/$target.log"
    mkdir -p "$findings"
    # New inputs go to the scratch folder first on the line; the tree's corpus stays as committed.
    if "$binary" -max_total_time="$seconds" -max_len=16384 -timeout=25 -rss_limit_mb=4096 \
        -detect_leaks=0 -print_final_stats=1 -artifact_prefix="$findings/" \
        "$work" "$corpus" >"$log" 2>&1; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
        echo "fuzz: $target ran ${runs:-?} inputs in ${seconds}s, no finding"
    else
        echo "fuzz: $target FOUND A FAULT; input kept in $findings, log in $log"
        tail -n 40 "$log"
        status=1
    fi
    rm -rf "$work"
done
exit "$status"
