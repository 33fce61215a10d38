#!/usr/bin/env bash
# Installs what building, running and testing Varendil need on Debian 12.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
packages=(
    cmake ninja-build g++ pkg-config clang-format git
    qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n
    qt6-multimedia-dev gstreamer1.0-plugins-base gstreamer1.0-plugins-good libmp3lame-dev
    clang-14 libclang-rt-14-dev
    libgtest-dev libbenchmark-dev
    xvfb xauth xcompmgr imagemagick poppler-utils libx11-dev libxdamage-dev
    fonts-liberation fonts-dancingscript fonts-lobster fonts-comic-neue fonts-gotico-antiqua fonts-dejavu-core
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ]; then
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
