#!/bin/sh
# Runs a window test on a desktop of its own: a virtual X display of
# 1366 x 768 (Xvfb) with a window manager (openbox) that frames and places
# the windows, the program on Qt's X11 platform:
#   on_xvfb.sh COMMAND [ARGUMENT...]
# Exits 77 (skipped) where Xvfb or openbox is not installed.
command -v Xvfb >/dev/null && command -v openbox >/dev/null && command -v xprop >/dev/null || exit 77
work=$(mktemp -d)
trap 'kill $wm $xvfb 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
tries=0
until [ -s "$work/display" ]; do
  tries=$((tries + 1)); [ $tries -gt 200 ] && { echo "Xvfb did not start" >&2; exit 1; }
  sleep 0.05
done
DISPLAY=:$(head -n 1 "$work/display")
export DISPLAY
HOME=$work openbox >/dev/null 2>&1 &
wm=$!
tries=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
  tries=$((tries + 1)); [ $tries -gt 200 ] && { echo "openbox did not start" >&2; exit 1; }
  sleep 0.05
done
QT_QPA_PLATFORM=xcb "$@"
