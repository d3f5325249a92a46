#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Tikora
# need, when any of them is missing.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-charts-dev libqt6opengl6-dev libqt6sql6-sqlite libpulse-dev libasound2-dev libgl-dev fonts-dejavu-core fonts-liberation2
  libsqlite3-dev qt6-translations-l10n
  libsndfile1-dev libespeak-ng-dev espeak-ng-data
  pulseaudio pulseaudio-utils pipewire wireplumber pipewire-pulse
  libgtest-dev libgmock-dev libbenchmark-dev
  python3 python3-numpy clang-format clang libclang-rt-14-dev xvfb xdotool openbox x11-utils
  desktop-file-utils appstream dpkg-dev groff-base file lintian man-db binutils
  at-spi2-core dbus dbus-x11 python3-pyatspi gir1.2-atspi-2.0 orca
  wamerican witalian
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
