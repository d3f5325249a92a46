# Shared by the comparison scripts: installs the commands they need when any
# is missing, and moves into a scratch folder removed at exit.
#   bench_workspace NAME COMMAND:PACKAGE...
bench_workspace() {
  local name=$1 need=() pair
  shift
  for pair in "$@"; do
    command -v "${pair%%:*}" >/dev/null || need+=("${pair##*:}")
  done
  if [ ${#need[@]} -gt 0 ]; then
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get install -y -q --no-install-recommends "${need[@]}" >/dev/null
  fi
  work=$(mktemp -d "${TMPDIR:-/tmp}/tikora-$name-XXXXXX")
  trap 'rm -rf "$work"' EXIT
  cd "$work"
}
