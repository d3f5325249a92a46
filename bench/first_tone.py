#!/usr/bin/env python3
"""How long after Alt+G the first tone of the default exercise is heard.

Starts a private sound server with a null sink (PulseAudio, or PipeWire with
WirePlumber and pipewire-pulse), a virtual X display with openbox, and the
real tikora program in an empty folder (so with the default
exercise: 48 groups, 35 cpm, 11025 Hz), presses Alt+G and
takes the time from the moment the key is sent to
the first sample above silence that reaches the recorder of the sink's
monitor; the same again with a new program, a few times. Prints each time
and the median. The key goes through the XTEST extension from this process,
so that starting a helper program is not counted.

    bench/first_tone.py [--pipewire] [path/to/tikora] [presses]
                                        (default: PulseAudio, build/app/tikora, 7)
"""

import os
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [os.path.join(HERE, "..", "tests", name) for name in ("sound", "support")]
from pulse_server import PipeWireServer, PulseServer, Recorder  # noqa: E402
from waiting import wait_for  # noqa: E402
from xtest import XTest  # noqa: E402

TOP = os.path.join(HERE, "..")
ARGS = [a for a in sys.argv[1:] if a != "--pipewire"]
SERVER = PipeWireServer if "--pipewire" in sys.argv[1:] else PulseServer
TIKORA = os.path.abspath(ARGS[0] if ARGS else os.path.join(TOP, "build/app/tikora"))
PRESSES = int(ARGS[1]) if len(ARGS) > 1 else 7
RATE = 11025
TONE = 300


class Keyboard(XTest):
    """Alt+G through XTEST on a display: `press` returns the time the key left."""

    def __init__(self, display):
        super().__init__(display)
        self.alt, self.g = self.code("Alt_L"), self.code("g")

    def press_alt_g(self):
        self.key(self.alt, True)
        self.key(self.g, True)
        pressed = time.monotonic()
        self.flush()
        self.key(self.g, False)
        self.key(self.alt, False)
        self.flush()
        return pressed


def first_tone(recorder, after):
    """Monotonic time of the first recorded sample above silence after sample `after`."""
    data = memoryview(bytes(recorder.data))[2 * after:].cast("h")
    for k, v in enumerate(data):
        if abs(v) > TONE:
            return recorder.start_time + (after + k) / RATE
    return None


def main():
    started = []
    server = SERVER()
    work = tempfile.TemporaryDirectory()
    try:
        read, write = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24",
                                 "-nolisten", "tcp"], pass_fds=(write,),
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        started.append(xvfb)
        os.close(write)
        with os.fdopen(read) as f:
            display = ":" + f.readline().strip()
        env = dict(server.env, DISPLAY=display, QT_QPA_PLATFORM="xcb")
        x = lambda *args: subprocess.run(args, env=env, capture_output=True, text=True).stdout
        started.append(subprocess.Popen(["openbox"], env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL))
        wait_for(lambda: "_NET_SUPPORTING_WM_CHECK" in x("xprop", "-root"))
        recorder = Recorder(server, RATE)
        keyboard = Keyboard(display)
        times = []
        for _ in range(PRESSES):
            # a new program each time, so that nothing is playing yet
            tikora = subprocess.Popen([TIKORA], cwd=work.name, env=env,
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            window = wait_for(lambda: x("xdotool", "search", "--onlyvisible", "--name",
                                        "^Tikora$").split())[-1]
            x("xdotool", "windowactivate", "--sync", window)
            time.sleep(1.0)
            mark = len(recorder.data) // 2
            pressed = keyboard.press_alt_g()
            heard = wait_for(lambda: first_tone(recorder, mark), what="the first tone",
                             step=0.02)
            times.append(heard - pressed)
            print("first tone after %.3f s" % times[-1])
            tikora.terminate()
            tikora.wait()
        recorder.stop()
        keyboard.close()
        print("%s: median %.3f s, slowest %.3f s over %d presses"
              % (SERVER.name, statistics.median(times), max(times), len(times)))
    finally:
        for p in reversed(started):
            p.terminate()
            p.wait()
        server.stop()
        work.cleanup()


if __name__ == "__main__":
    main()
