#!/usr/bin/env bash
# Installs the build into a staging folder and checks what a desktop expects
# of it, then builds the Debian package and checks its contents and that
# apt can resolve its dependencies here.
set -euo pipefail
build=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

stage="$work/stage"
cmake --install "$build" --prefix "$stage" >/dev/null
id=app.tikora.Tikora
desktop="$stage/share/applications/$id.desktop"

desktop-file-validate "$desktop"
appstreamcli validate --no-net "$stage/share/metainfo/$id.metainfo.xml"
for size in 16 32 48; do
  file "$stage/share/icons/hicolor/${size}x${size}/apps/$id.png" | grep -q "PNG image data, $size x $size" ||
    fail "no ${size}x${size} icon"
done
grep -q "<svg" "$stage/share/icons/hicolor/scalable/apps/$id.svg" || fail "no scalable icon"
[ -x "$stage/bin/tikora" ] && [ -x "$stage/bin/tikora-gen" ] || fail "programs not installed"
[ -z "$(groff -man -z -ww "$stage/share/man/man1/tikora-gen.1" 2>&1)" ] || fail "man page warnings"
"$stage/bin/tikora-gen" --help | grep -q -- "--text" || fail "tikora-gen does not run"

# The launcher starts the program in the home folder: run its command line
# with the program replaced by pwd.
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
mkdir "$work/home"
here=$(cd "$work" && HOME="$work/home" eval "${exec_line/exec tikora/exec pwd}")
[ "$here" = "$work/home" ] || fail "the launcher starts in $here"

cpack -G DEB -B "$work/pkg" --config "$build/CPackConfig.cmake" >/dev/null
deb=$(ls "$work"/pkg/tikora_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libpulse0; do
  grep -q "$needed" <<<"$depends" || fail "the package does not depend on $needed"
done
# The player sends the samples straight to the sound server: no media framework.
grep -q gstreamer <<<"$depends" && fail "the package depends on GStreamer: $depends"
contents=$(dpkg-deb -c "$deb")
for path in usr/bin/tikora usr/bin/tikora-gen "usr/share/applications/$id.desktop" \
  "usr/share/metainfo/$id.metainfo.xml" usr/share/man/man1/tikora-gen.1; do
  grep -q " \./$path\$" <<<"$contents" || fail "the package lacks $path"
done
apt-get install --simulate -q "$deb" >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "apt cannot install the package"; }
echo "PASS"
