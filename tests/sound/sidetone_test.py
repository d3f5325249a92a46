"""The sidetone on real sound servers: a private PulseAudio daemon, and
PipeWire where it is installed, each with a null sink.

The latency is measured from the key event to the tone on the server's
output. The driver sends key events to the sending page's key area at known
times of the monotonic clock and prints them; meanwhile the null sink's
monitor is recorded, and the recorder maps each recorded sample to the
monotonic clock: a chunk of the recording can only reach us after its last
sample was mixed, so the earliest arrival, less the samples before it, is
an upper bound of when the first sample was mixed (the bound is reached
when some chunk came at once). Only the chunks that came while the
sidetone was open count: before and after it the recorder alone asks for a
latency, of 50 ms, and the sink then mixes that far ahead.

Each press's onset is the first sample after the press that passes a tenth
of the tone's level; its time on that clock, less the press's time, is the
latency to the sink's mixing. A server mixes in blocks: the null sink up to
its own latency ahead of its clock (a real sink's device would hold that
much before it is heard), PipeWire a quantum at a time; and the clock above
puts the first samples of a block up to a block early. So the server's
block, as it reports it while the sidetone plays (the sink's latency on
PulseAudio, the quantum the stream asks for on PipeWire, whichever is
larger), is added to every latency. Every press is measured, and the median
must stay within 30 ms, as a played instrument's would.

The same recording shows how long each tone lasts: as long as the key was
down (a straight key) or as the keyer's elements (the paddles); and a take
of two long presses, the page's volume at 100 % and then at 25 %, shows the
volume heard."""

import json
import os
import re
import statistics
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pulse_server import (NEEDED, NEEDED_PIPEWIRE, PipeWireServer, PulseServer,  # noqa: E402
                          Recorder, needs)
from sound_test import samples  # noqa: E402

DRIVER = os.environ.get("SIDETONE_DRIVER", "sidetone_driver")
RATE = 44100       # the sidetone's own rate, so that the monitor is not resampled
PRESSES = 30
HELD = 0.060       # as long as the driver holds each press
LEVEL = 20000      # the tone's peak in the stream
ONSET = LEVEL // 10
MEDIAN_LIMIT = 0.030
EARLY = 0.010      # a press's tone is looked for from this long before it: a block early
PADDLES = 4        # times the dot paddle is held for five dots
UNIT = 0.0875      # the keyer's unit at 60 characters per minute
# A tone passes a tenth of its level a tenth into its rise, and stays above it until nine
# tenths into its fall, which begins when the key goes up: it sounds this much longer.
LONGER = 0.8 * 0.005
# The key area takes a release up to 5 ms late, waiting for the press of an auto-repeat.
RELEASE_WAIT = 0.005


def pactl_list(server, what):
    return subprocess.run(["pactl", "list", what], env=server.env, capture_output=True,
                          text=True, check=True).stdout


def server_block(server):
    """The server's block in seconds: the larger of the sink "v"'s current and configured
    latency, and of the quantum (node.latency) its playback streams ask for."""
    block = 0.0
    for entry in pactl_list(server, "sinks").split("\n\n"):
        if re.search(r"^\s*Name: v$", entry, re.M):
            found = re.search(r"Latency: (\d+) usec, configured (\d+) usec", entry)
            if found:
                block = max(int(found.group(1)), int(found.group(2))) / 1e6
    for n, rate in re.findall(r'node\.latency = "(\d+)/(\d+)"', pactl_list(server, "sink-inputs")):
        block = max(block, int(n) / int(rate))
    return block


def run_driver(server, mode, count):
    """Runs the driver's `mode` on `server`: its events, and the server's block read while
    the sidetone played."""
    driver = subprocess.Popen([DRIVER, mode, str(count)],
                              env=dict(server.env, QT_QPA_PLATFORM="offscreen"),
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    try:
        events = []
        block = None
        for line in driver.stdout:
            events.append(json.loads(line))
            # read while the keys go on, once the sink has settled on its latency
            if [e["what"] for e in events].count("up") == 2 and block is None:
                block = server_block(server)
        if driver.wait(120) != 0:
            raise AssertionError("driver failed:\n" + driver.stderr.read())
    finally:
        if driver.poll() is None:
            driver.kill()
            driver.wait()
        driver.stdout.close()
        driver.stderr.close()
    if block is None:
        raise AssertionError("the keys never came: %s" % events)
    return events, block


class Take:
    """One run of the driver, recorded: its events, the recording, and the recording's
    clock."""

    def __init__(self, server, mode, count):
        recorder = Recorder(server, RATE)
        try:
            self.events, self.block = run_driver(server, mode, count)
        finally:
            recorder.stop()
        self.values = samples(bytes(recorder.data))
        what = {e["what"]: e["t"] for e in self.events}
        self.start = recorder.start_time_between(what["audible"] + 0.2, what["closed"])
        self.downs = [e["t"] for e in self.events if e["what"] == "down"]
        self.ups = [e["t"] for e in self.events if e["what"] == "up"]

    def index(self, t):
        return int((t - self.start) * RATE)

    def time(self, index):
        """When the sample was heard: a block after the clock places it, at the latest."""
        return self.start + index / RATE + self.block

    def tones(self, begin, end):
        """The tones between two times, as (first, last) loud sample: loud samples less than
        5 ms apart (a few cycles of the tone) belong to one tone."""
        found = []
        for k in above(self.values, self.index(begin), self.index(end), ONSET):
            if found and k - found[-1][1] < 0.005 * RATE:
                found[-1][1] = k
            else:
                found.append([k, k])
        return found


def above(values, begin, end, level):
    """The indices of values[begin:end] whose magnitude passes `level`."""
    return [k for k in range(max(begin, 0), min(end, len(values))) if abs(values[k]) > level]


class LatencyOnAServer:
    SERVER = None

    @classmethod
    def setUpClass(cls):
        server = cls.SERVER()
        try:
            cls.take = Take(server, "presses", PRESSES)
            cls.keyer = Take(server, "paddles", PADDLES)
            cls.volume = Take(server, "volume", 2)
        finally:
            server.stop()
        cls.downs = cls.take.downs
        cls.ups = cls.take.ups
        cls.events = cls.take.events
        cls.presses = []
        ends = cls.downs[1:] + [cls.downs[-1] + 0.2]
        for down, end in zip(cls.downs, ends):
            loud = cls.take.tones(down - EARLY, end - EARLY)
            if loud:
                first, last = loud[0][0], loud[-1][1]
                cls.presses.append((cls.take.time(first) - down, (last - first) / RATE))
            else:
                cls.presses.append(None)
        latencies = [p[0] for p in cls.presses if p]
        if latencies:
            print("\n%s: sidetone latency over %d presses: median %.1f ms, min %.1f ms, "
                  "max %.1f ms (a block of %.1f ms included)"
                  % (cls.SERVER.name, len(latencies), 1000 * statistics.median(latencies),
                     1000 * min(latencies), 1000 * max(latencies), 1000 * cls.take.block),
                  file=sys.stderr)

    def test_every_press_is_heard(self):
        self.assertEqual(len(self.downs), PRESSES)
        self.assertEqual(len(self.ups), PRESSES)
        self.assertTrue(all(self.presses), "a press without a tone: %s" % self.presses)

    def test_the_median_latency_is_that_of_an_instrument(self):
        latencies = [p[0] for p in self.presses if p]
        self.assertGreaterEqual(len(latencies), 20)
        self.assertLessEqual(statistics.median(latencies), MEDIAN_LIMIT,
                             "latencies in ms: %s" % [round(1000 * x) for x in latencies])

    def test_the_tone_lasts_as_long_as_the_key_is_down(self):
        for k, (press, down, up) in enumerate(zip(self.presses, self.downs, self.ups)):
            with self.subTest(press=k):
                self.assertIsNotNone(press)
                # the fall starts when the key goes up: the tone sounds as long as it was
                # held, give or take the server's cycle and the ramp
                self.assertAlmostEqual(press[1], up - down + LONGER + RELEASE_WAIT, delta=0.015)

    def test_silence_while_the_key_is_up(self):
        # before the first press, between the presses (after the fall), and after the last
        opened = next(e["t"] for e in self.events if e["what"] == "audible")
        gaps = [(opened + 0.3, self.downs[0] - EARLY)]
        gaps += [(up + 0.040, down - EARLY) for up, down in zip(self.ups, self.downs[1:])]
        for begin, end in gaps:
            with self.subTest(at=round(begin - opened, 3)):
                self.assertEqual(self.take.tones(begin, end), [])

    def test_the_volume_sets_the_tones_level(self):
        """Held at the page's 100 %, then at 25 %: the exercises' level, then a quarter."""
        peaks = []
        for down, up in zip(self.volume.downs, self.volume.ups):
            values = self.volume.values[self.volume.index(down + 0.05):self.volume.index(up)]
            peaks.append(max((abs(v) for v in values), default=0))
        self.assertEqual(len(peaks), 2, self.volume.events)
        # PipeWire spreads the mono stream over the sink's two channels a
        # little louder (by the square root of 2); PulseAudio keeps it as it is
        self.assertGreaterEqual(peaks[0], LEVEL * 0.97)
        self.assertAlmostEqual(peaks[1] / peaks[0], 0.25, delta=0.01)

    def test_the_paddles_tone_follows_the_keyers_timing(self):
        """A dot paddle held into the fifth dot: five dots of a unit, a unit apart."""
        durations, periods = [], []
        for k, down in enumerate(self.keyer.downs):
            tones = self.keyer.tones(down - EARLY, down + 1.2)
            with self.subTest(hold=k):
                self.assertEqual(len(tones), 5, tones)
                durations += [(last - first) / RATE for first, last in tones]
                periods += [(b[0] - a[0]) / RATE for a, b in zip(tones, tones[1:])]
        print("\n%s: paddle dots: median %.1f ms long, %.1f ms apart (%.1f and %.1f ideal)"
              % (self.SERVER.name, 1000 * statistics.median(durations),
                 1000 * statistics.median(periods), 1000 * UNIT, 2000 * UNIT), file=sys.stderr)
        self.assertAlmostEqual(statistics.median(durations), UNIT + LONGER, delta=0.006)
        self.assertAlmostEqual(statistics.median(periods), 2 * UNIT, delta=0.006)
        # Each dot on its own within about four of PipeWire's quanta (the server's cycle and
        # a keyer timer woken late on a busy machine); a dot cut short or run into the next
        # is far outside.
        for d in durations:
            self.assertAlmostEqual(d, UNIT + LONGER, delta=0.025)


@needs(NEEDED)
class PulseAudioLatencyTest(LatencyOnAServer, unittest.TestCase):
    SERVER = PulseServer


@needs(NEEDED_PIPEWIRE)
class PipeWireLatencyTest(LatencyOnAServer, unittest.TestCase):
    SERVER = PipeWireServer


@needs(NEEDED)
class NoServerTest(unittest.TestCase):
    """Without a server the sidetone says it cannot be heard and the program goes on; a
    server that appears is used, one that dies is reported, and one that comes back is
    used again."""

    def test_the_sidetone_follows_the_server(self):
        server = PulseServer(running=False)
        self.addCleanup(server.stop)
        driver = subprocess.Popen([DRIVER, "listen", "40"],
                                  env=dict(server.env, QT_QPA_PLATFORM="offscreen"),
                                  stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.addCleanup(lambda: driver.poll() is None and (driver.kill(), driver.wait()))
        self.addCleanup(driver.stdout.close)
        events = []

        def until(what):
            for line in driver.stdout:
                events.append(json.loads(line))
                if events[-1]["what"] == what:
                    return events[-1]
            self.fail("the sidetone never became " + what + ": %s" % events)

        opened = until("open")
        server.start()
        until("audible")
        server.kill()
        until("silent")
        server.start()
        until("audible")
        self.assertGreater(events[-1]["t"], opened["t"])


if __name__ == "__main__":
    unittest.main()
