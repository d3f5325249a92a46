#!/usr/bin/env bash
# Measures tikora-gen as whole processes, in one run, against
#   - dd writing the same number of bytes into the same folder, and
#   - ebook2cw synthesising the same text at the same dot length without
#     encoding (-X), which writes nothing at all,
# and prints the medians as ratios, with the peak resident memory of
# tikora-gen for the default and for the largest exercise; the same for the
# default exercise under every band condition (the "difficile" preset).
#
#   bench/compare.sh [path/to/tikora-gen]     (default: build/cli/tikora-gen)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
gen=$(realpath "${1:-$top/build/cli/tikora-gen}")

. "$top/bench/workspace.sh"
bench_workspace compare hyperfine:hyperfine ebook2cw:ebook2cw /usr/bin/time:time

largest=""
for _ in $(seq 100); do largest+="00000 "; done

# The default exercise (48 groups, 35 cpm, 11025 Hz) with a fixed seed, and
# its groups as ebook2cw's text. 35 cpm here is a dot of 150 ms: 8 WpM.
groups=$("$gen" --seed 1 --out default.wav)
printf '%s\n' "$groups" >groups.txt
default_bytes=$(stat -c %s default.wav)
"$gen" --cpm 20 --rate 44100 --text "$largest" --out largest.wav >/dev/null
largest_bytes=$(stat -c %s largest.wav)
"$gen" --seed 1 --band difficile --out band.wav >/dev/null
band_bytes=$(stat -c %s band.wav)

hyperfine -N -w 3 -r 30 --export-json default.json \
  -n tikora-default "$gen --seed 1 --out default.wav" \
  -n dd-default "dd if=/dev/zero of=dd-default.bin bs=1M iflag=count_bytes count=$default_bytes status=none" \
  -n ebook2cw "ebook2cw -X -w 8 -f 750 -R 5 -F 5 -s 11025 groups.txt" >/dev/null 2>&1
hyperfine -N -w 2 -r 15 --export-json largest.json \
  -n tikora-largest "$gen --cpm 20 --rate 44100 --text '$largest' --out largest.wav" \
  -n dd-largest "dd if=/dev/zero of=dd-largest.bin bs=1M iflag=count_bytes count=$largest_bytes status=none" \
  >/dev/null 2>&1
hyperfine -N -w 3 -r 30 --export-json band.json \
  -n tikora-band "$gen --seed 1 --band difficile --out band.wav" \
  -n dd-band "dd if=/dev/zero of=dd-band.bin bs=1M iflag=count_bytes count=$band_bytes status=none" \
  >/dev/null 2>&1

rss() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n 1; }
rss_default=$(rss "$gen" --seed 1 --out default.wav)
rss_largest=$(rss "$gen" --cpm 20 --rate 44100 --text "$largest" --out largest.wav)
rss_band=$(rss "$gen" --seed 1 --band difficile --out band.wav)
rss_band_largest=$(rss "$gen" --band difficile --cpm 20 --rate 44100 --text "$largest" --out largest.wav)

python3 - "$default_bytes" "$largest_bytes" "$rss_default" "$rss_largest" "$band_bytes" \
  "$rss_band" "$rss_band_largest" <<'PY'
import json, statistics, sys
(default_bytes, largest_bytes, rss_default, rss_largest, band_bytes, rss_band,
 rss_band_largest) = map(int, sys.argv[1:])
m = {}
for f in ("default.json", "largest.json", "band.json"):
    for r in json.load(open(f))["results"]:
        m[r["command"]] = statistics.median(r["times"])
print(f"default exercise, {default_bytes / 1e6:.1f} MB:")
print(f"  tikora-gen {m['tikora-default'] * 1e3:7.1f} ms   dd {m['dd-default'] * 1e3:7.1f} ms"
      f"   ratio {m['tikora-default'] / m['dd-default']:.2f}  (target <= 1.5)")
print(f"  ebook2cw -X (synthesis only) {m['ebook2cw'] * 1e3:7.1f} ms"
      f"   tikora-gen / ebook2cw {m['tikora-default'] / m['ebook2cw']:.3f}  (target < 1)")
print(f"largest exercise, {largest_bytes / 1e6:.1f} MB:")
print(f"  tikora-gen {m['tikora-largest'] * 1e3:7.1f} ms   dd {m['dd-largest'] * 1e3:7.1f} ms"
      f"   ratio {m['tikora-largest'] / m['dd-largest']:.2f}  (target <= 1.2)")
print(f"peak resident memory of tikora-gen: {rss_default} KB (default), {rss_largest} KB (largest)")
print(f"default exercise under --band difficile, {band_bytes / 1e6:.1f} MB:")
print(f"  tikora-gen {m['tikora-band'] * 1e3:7.1f} ms   dd {m['dd-band'] * 1e3:7.1f} ms"
      f"   ratio {m['tikora-band'] / m['dd-band']:.2f}  (target <= 1.5)")
print(f"  peak resident memory: {rss_band} KB (default), {rss_band_largest} KB (largest)")
PY
