#!/usr/bin/env bash
# Installs what is missing, builds Tikora and starts it. The program keeps
# its settings and its exercise in the working directory.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/install-deps.sh"
(cd "$top" && cmake --preset release >/dev/null && cmake --build --preset release)
exec "$top/build-release/app/tikora" "$@"
