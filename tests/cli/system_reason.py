"""The system's words for an error number as tikora-gen and tikora-verifica
give them in Italian: the C library's Italian messages where they are
installed, its English ones elsewhere."""

import functools
import os
import subprocess
import sys

# Every category but the messages stays C, as in the programs.
ITALIAN = {**{k: v for k, v in os.environ.items() if not k.startswith("LC_")},
           "LANGUAGE": "it", "LANG": "C.UTF-8"}


@functools.cache
def system_reason(code):
    script = ("import locale, os, sys; locale.setlocale(locale.LC_MESSAGES, 'C.UTF-8'); "
              "print(os.strerror(int(sys.argv[1])))")
    return subprocess.run([sys.executable, "-c", script, str(code)], env=ITALIAN,
                          capture_output=True, text=True, check=True).stdout.strip()


def in_italian():
    """An environment in which the programs speak Italian, whatever the
    machine's own language."""
    env = {k: v for k, v in os.environ.items() if k not in ("LANGUAGE", "LC_MESSAGES", "LANG")}
    env["LC_ALL"] = "C.UTF-8"
    return env
