#!/usr/bin/env bash
# Takes the README's screenshots from the real program: the main window after
# one generation, and the groups window below it. Runs tikora on a virtual X
# display with openbox and writes docs/main-window.png and docs/groups-window.png.
#
#   tools/screenshots.sh [path/to/tikora]     (default: build/app/tikora)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
tikora=$(realpath "${1:-$top/build/app/tikora}")

need=()
for tool in Xvfb:xvfb openbox:openbox xdotool:xdotool import:imagemagick; do
  command -v "${tool%%:*}" >/dev/null || need+=("${tool##*:}")
done
if [ ${#need[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get install -y -q --no-install-recommends "${need[@]}" >/dev/null
fi

work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$work"' EXIT
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

cd "$work"
"$tikora" >/dev/null 2>&1 &
pids+=($!)
main=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tikora$' | tail -n1)
xdotool windowactivate --sync "$main"
xdotool key --delay 50 alt+g
for _ in $(seq 100); do [ -s drupo.wav ] && break; sleep 0.1; done
sleep 1
xdotool mousemove $((153 + 204)) $((165 + 88)) click 1  # "Visualizza gruppi"
groups=$(timeout 20 xdotool search --sync --onlyvisible --name '^Gruppi$' | tail -n1)
xdotool windowactivate --sync "$main"
sleep 0.5
import -silent -frame -window "$main" "$top/docs/main-window.png"
import -silent -frame -window "$groups" "$top/docs/groups-window.png"
echo "wrote docs/main-window.png and docs/groups-window.png"
