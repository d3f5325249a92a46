#!/bin/sh
# Runs a test in a mount namespace of its own, as the superuser of a user
# namespace of its own, so that it can mount a small tmpfs (a full disk), bind
# a folder read-only or bind an empty folder over the voice data, whoever
# runs it; TIKORA_PRIVATE_MOUNTS tells it so. Without namespaces the test runs
# as it is and skips those cases.
if unshare -rm true 2>/dev/null; then
  TIKORA_PRIVATE_MOUNTS=1 exec unshare -rm "$@"
fi
exec "$@"
