"""Waiting for something to happen in a program driven from outside."""

import time


def wait_for(condition, timeout=20.0, what="condition", every=0.1):
    """The first true value of condition(), tried every `every` seconds."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(every)
    raise AssertionError(f"timed out waiting for {what}")
