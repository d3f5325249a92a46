#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Tikora
# need, when any of them is missing.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-charts-dev libqt6opengl6-dev libqt6sql6-sqlite libpulse-dev libasound2-dev libgl-dev fonts-dejavu-core fonts-liberation2
  qt6-translations-l10n qt6-l10n-tools qt6-tools-dev gettext locales
  libsndfile1-dev libespeak-ng-dev espeak-ng-data
  pulseaudio pulseaudio-utils pipewire wireplumber pipewire-pulse
  libgtest-dev libgmock-dev libbenchmark-dev
  python3 python3-numpy clang-format clang libclang-rt-14-dev xvfb xdotool openbox x11-utils
  desktop-file-utils appstream dpkg-dev groff-base file lintian man-db binutils
  at-spi2-core dbus dbus-x11 python3-pyatspi gir1.2-atspi-2.0 orca
  wamerican witalian
)

# The locales the translation tests run under.
locales=(en_US.UTF-8 it_IT.UTF-8)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
absent=()
for l in "${locales[@]}"; do
  locale -a 2>/dev/null | grep -qix "${l/UTF-8/utf8}" || absent+=("$l")
done
[ ${#missing[@]} -eq 0 ] && [ ${#absent[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
for l in "${absent[@]}"; do
  echo "Generating the locale $l"
  $sudo sed -i -E "s/^# *($l UTF-8)/\1/" /etc/locale.gen
done
[ ${#absent[@]} -eq 0 ] || $sudo locale-gen
