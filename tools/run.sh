#!/usr/bin/env bash
# Installs what is missing, builds Tikora and writes one exercise into the
# working directory ("drupo.wav"), printing its groups.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/install-deps.sh"
cmake -S "$top" -B "$top/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DTIKORA_TESTS=OFF -DTIKORA_BENCH=OFF >/dev/null
cmake --build "$top/build-release"
"$top/build-release/cli/tikora-gen" "$@"
