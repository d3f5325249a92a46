"""Polling for the tests and tools that drive real programs from outside."""

import time


def wait_for(condition, timeout=20.0, what="condition", step=0.1):
    """The first true value of condition(), asked every `step` seconds."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(step)
    raise AssertionError(f"timed out waiting for {what}")
