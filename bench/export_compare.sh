#!/usr/bin/env bash
# Measures tikora-gen's compressed exports as whole processes, in one run,
# against ebook2cw writing the same groups at the same speed, tone and rate
# into the same format (MP3 through LAME, Ogg Vorbis), and prints the medians
# and their ratios with the files' sizes.
#
#   bench/export_compare.sh [path/to/tikora-gen]     (default: build/cli/tikora-gen)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
gen=$(realpath "${1:-$top/build/cli/tikora-gen}")

. "$top/bench/workspace.sh"
bench_workspace export hyperfine:hyperfine ebook2cw:ebook2cw

# The default exercise (48 groups, 35 cpm = a dot of 150 ms = 8 WpM, 750 Hz,
# 5 ms edges = 55 samples at 11025 Hz) with a fixed seed; its groups are
# ebook2cw's text.
"$gen" --seed 1 --out groups.wav >groups.txt
ebook="ebook2cw -w 8 -f 750 -R 55 -F 55 -s 11025 -p"
hyperfine -N -w 2 -r 15 --export-json export.json \
  -n tikora-mp3 "$gen --seed 1 --out t.mp3" \
  -n ebook2cw-mp3 "$ebook -o e groups.txt" \
  -n tikora-ogg "$gen --seed 1 --out t.ogg" \
  -n ebook2cw-ogg "$ebook -O -o e groups.txt" >/dev/null 2>&1
"$gen" --seed 1 --out t.mp3 >/dev/null
"$gen" --seed 1 --out t.ogg >/dev/null
$ebook -o e groups.txt >/dev/null 2>&1
$ebook -O -o e groups.txt >/dev/null 2>&1

python3 - "$(stat -c %s t.mp3)" "$(stat -c %s e0000.mp3)" "$(stat -c %s t.ogg)" \
  "$(stat -c %s e0000.ogg)" <<'PY'
import json, statistics, sys
tm, em, to, eo = map(int, sys.argv[1:])
m = {r["command"]: statistics.median(r["times"]) for r in json.load(open("export.json"))["results"]}
for fmt, ts, es in (("mp3", tm, em), ("ogg", to, eo)):
    t, e = m[f"tikora-{fmt}"], m[f"ebook2cw-{fmt}"]
    print(f"default exercise as {fmt}: tikora-gen {t * 1e3:7.1f} ms ({ts / 1e3:.0f} kB)"
          f"   ebook2cw {e * 1e3:7.1f} ms ({es / 1e3:.0f} kB)   ratio {t / e:.2f}  (target < 1)")
PY
