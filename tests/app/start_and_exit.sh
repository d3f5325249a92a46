#!/usr/bin/env bash
# Starts the real tikora program on a virtual X display, generates one
# exercise with its button, ends it with its exit button, and checks the
# files it leaves behind. Exit 77 (skipped) when Xvfb or xdotool is missing.
set -euo pipefail
tikora=$1

for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"

cd "$work"
QT_QPA_PLATFORM=xcb "$tikora" >"$work/tikora.log" 2>&1 &
app_pid=$!
timeout 20 xdotool search --sync --onlyvisible --name '^Tikora$' >/dev/null

# The client area's top-left corner stands at (153, 165) on the screen.
click() { xdotool mousemove "$1" "$2" click 1; }
click $((153 + 136 + 68)) $((165 + 24 + 16))  # "Genera & Tx"
for _ in $(seq 100); do [ -s drupo.wav ] && break; sleep 0.1; done
sleep 0.5
[ "$(head -c 4 drupo.wav)" = "RIFF" ] || { echo "FAIL: no exercise written"; exit 1; }

click $((153 + 136 + 68)) $((165 + 120 + 12))  # "Esci"
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app_pid" 2>/dev/null; then echo "FAIL: the program did not end"; exit 1; fi
wait "$app_pid" || { echo "FAIL: the program ended with an error"; cat "$work/tikora.log"; exit 1; }
app_pid=""

[ ! -e drupo.wav ] || { echo "FAIL: drupo.wav is still there"; exit 1; }
expected=$(printf '35\r\n48\r\n750\r\n5\r\n 11025 \r\n 20000 \r\n')
[ "$(cat DrupoSetup.txt)" = "$expected" ] || { echo "FAIL: DrupoSetup.txt holds"; od -c DrupoSetup.txt; exit 1; }
echo "PASS"
