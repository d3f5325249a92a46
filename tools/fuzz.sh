#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given number
# of seconds (30 by default), starting from the committed seed corpus. New
# inputs go to a scratch folder in build-fuzz/; a crash leaves its input there.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-30}
cd "$top"
cmake --preset fuzz -DTIKORA_FUZZ_SECONDS="$seconds" >/dev/null
cmake --build --preset fuzz
ctest --preset fuzz -j "$(nproc)"
