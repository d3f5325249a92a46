#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test three ways: a
# normal build with warnings as errors; the same under AddressSanitizer and
# UndefinedBehaviorSanitizer, where any report fails; and the fuzzers, for
# about 30 seconds each. Builds and tests run in parallel.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/install-deps.sh"
cd "$top"
jobs=$(nproc)

cmake --preset default
cmake --build --preset default -j "$jobs"
ctest --preset default -j "$jobs"

cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

"$top/tools/fuzz.sh" 30
