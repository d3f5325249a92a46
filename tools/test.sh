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

# The sidetone's timing tests (label timing) run alone after the others, and
# are taken again, up to three times more, when one fails: on a machine doing
# other work a server's cycle now and then plays without the stream (a gap
# of one cycle in a tone), which a later take does not repeat; a fault of the
# program's fails every take.
cmake --preset default
cmake --build --preset default -j "$jobs"
ctest --preset default -j "$jobs" -LE timing
ctest --preset default -L timing --repeat until-pass:4

cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs" -LE timing
ctest --preset asan -L timing --repeat until-pass:4

"$top/tools/fuzz.sh" 30
