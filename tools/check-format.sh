#!/usr/bin/env bash
# Fails when a C++ source of the repository is not formatted by .clang-format.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
mapfile -t files < <(find app ui settings core platform cli practice practice_ui tests bench \
  -name '*.cpp' -o -name '*.h' 2>/dev/null | sort)
clang-format --dry-run --Werror "${files[@]}"
