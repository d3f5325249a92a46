#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given number
# of seconds (30 by default), starting from the committed seed corpus. New
# inputs go to a scratch folder; a crash leaves its input in build-fuzz/.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-30}
build="$top/build-fuzz"
CC=clang CXX=clang++ cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTIKORA_FUZZ=ON -DTIKORA_GUI=OFF -DTIKORA_TESTS=OFF -DTIKORA_BENCH=OFF -DTIKORA_WERROR=ON >/dev/null
cmake --build "$build" --target number_fuzz settings_fuzz copy_check_fuzz
for target in number settings copy_check; do
  scratch=$(mktemp -d)
  echo "fuzzing $target for ${seconds}s"
  status=0
  (cd "$build" && "./tests/fuzz/${target}_fuzz" -max_total_time="$seconds" -print_final_stats=1 \
    "$scratch" "$top/tests/fuzz/corpus/$target" >"$build/$target.log" 2>&1) || status=$?
  rm -rf "$scratch"
  if [ "$status" -ne 0 ]; then
    tail -n 40 "$build/$target.log"
    echo "fuzzing $target found a failure"
    exit 1
  fi
  grep -E 'stat::(number_of_executed_units|new_units_added)' "$build/$target.log"
done
