#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test three ways: a
# normal build with warnings as errors; the same under AddressSanitizer and
# UndefinedBehaviorSanitizer, where any report fails; and the fuzzers, for
# about 30 seconds each.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/install-deps.sh"

cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTIKORA_WERROR=ON
cmake --build "$top/build"
ctest --test-dir "$top/build" --output-on-failure --timeout 600

cmake -S "$top" -B "$top/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTIKORA_WERROR=ON \
  -DTIKORA_SANITIZE=ON -DTIKORA_BENCH=OFF
cmake --build "$top/build-asan"
ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1 \
  LSAN_OPTIONS="suppressions=$top/tools/lsan.supp:print_suppressions=0" \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$top/build-asan" --output-on-failure --timeout 900

"$top/tools/fuzz.sh" 30
