#!/usr/bin/env bash
# Installs what is missing, builds Tikora and starts it. The program keeps
# its settings and its exercise in the working directory.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/install-deps.sh"
cmake -S "$top" -B "$top/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DTIKORA_TESTS=OFF -DTIKORA_BENCH=OFF >/dev/null
cmake --build "$top/build-release"
exec "$top/build-release/app/tikora" "$@"
