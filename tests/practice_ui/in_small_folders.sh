#!/bin/sh
# Runs a test program with two folders of its own mount namespace: a tmpfs
# too small for an export (TIKORA_SMALL_FOLDER) and a read-only one
# (TIKORA_READONLY_FOLDER), so that a failed export meets a full disk and an
# unwritable folder whoever runs it (the superuser ignores permission bits).
# Without namespaces the program runs without them and skips those cases.
test="$1"
small=$(mktemp -d) || exit 1
readonly=$(mktemp -d) || exit 1
trap 'rmdir "$small" "$readonly"' EXIT
if unshare -rm true 2>/dev/null; then
  unshare -rm sh -c 'mount -t tmpfs -o size=700k none "$1" && mount -t tmpfs -o ro none "$2" &&
    TIKORA_SMALL_FOLDER="$1" TIKORA_READONLY_FOLDER="$2" exec "$3"' sh "$small" "$readonly" "$test"
else
  "$test"
fi
