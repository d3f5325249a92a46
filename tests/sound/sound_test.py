"""The player strip on real sound servers: a private PulseAudio daemon, and
PipeWire where it is installed, each with a null sink whose monitor is
recorded while a driver works the real strip (seeks forward and back, the
slider, pause, stop, volume), then the recording is compared with the file
and with what the strip showed."""

import array
import json
import os
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pulse_server import (NEEDED_PIPEWIRE, PipeWireServer, PulseServer, Recorder,  # noqa: E402
                          missing_tools)

DRIVER = os.environ.get("STRIP_DRIVER", "strip_driver")
TIKORA_GEN = os.environ.get("TIKORA_GEN", "tikora-gen")
RATE = 11025
FRAME = 22  # samples in one envelope frame, 2 ms
TONE = 300   # a frame whose peak passes this holds tone
# The level at full volume is measured on each server (PipeWire's channel
# mixing makes a mono stream's peak on a stereo sink's mono monitor 1.41 times
# the file's), so levels are shares of it.

# Loaded machines: a seek or a restart may take this long to be heard, and a
# shown position may be this far from what is heard.
RESTART = 0.35
SHOWN = 0.15


def samples(raw):
    values = array.array("h", raw)
    if sys.byteorder == "big":
        values.byteswap()
    return values


def envelope(values):
    return [max(abs(v) for v in values[k:k + FRAME]) for k in range(0, len(values) - FRAME, FRAME)]


def bits(levels, begin, end):
    """Frames begin..end of an envelope as an integer, bit k = frame begin+k holds tone."""
    value = 0
    for k, level in enumerate(levels[begin:end]):
        if level > TONE:
            value |= 1 << k
    return value


def seconds(frames):
    return frames * FRAME / RATE


def frames(secs):
    return int(round(secs * RATE / FRAME))


def exercise(cleanup, cpm, groups, seed):
    """A file made by tikora-gen in a temporary folder, removed by `cleanup`."""
    work = tempfile.TemporaryDirectory()
    cleanup(work.cleanup)
    wav = os.path.join(work.name, "drupo.wav")
    subprocess.run([TIKORA_GEN, "--cpm", str(cpm), "--groups", str(groups), "--seed", str(seed),
                    "--out", wav], check=True, stdout=subprocess.DEVNULL)
    return wav


def steps(values, begin, end):
    """The largest difference between two neighbouring samples of values[begin:end]."""
    return max((abs(values[k + 1] - values[k]) for k in range(max(begin, 0), min(end, len(values)) - 1)),
               default=0)


def typical_level(levels):
    """The typical peak of the frames holding tone: the level of the steady tone, not of the
    overshoots at its edges."""
    tone = sorted(v for v in levels if v > TONE)
    return tone[len(tone) // 2] if tone else 0


def longest_silence(levels, begin, end):
    longest = run = 0
    for level in levels[begin:end]:
        run = run + 1 if level <= TONE else 0
        longest = max(longest, run)
    return longest


def drive(server, wav, *args, timeout=240):
    """Runs the driver on `wav` against `server`; its events."""
    env = dict(server.env, QT_QPA_PLATFORM="offscreen")
    driver = subprocess.run([DRIVER, wav, *args], env=env, capture_output=True, text=True,
                            timeout=timeout)
    if driver.returncode != 0:
        raise AssertionError("driver failed:\n" + driver.stderr)
    return [json.loads(line) for line in driver.stdout.splitlines()]


class LearnerOnAServer:
    """The learner's script on one server; the subclasses name the server."""

    SERVER = None

    @classmethod
    def setUpClass(cls):
        cls.file = exercise(cls.addClassCleanup, cpm=60, groups=14, seed=11)
        with open(cls.file, "rb") as f:
            cls.wav = envelope(samples(f.read()[44:]))

        server = cls.SERVER()
        try:
            recorder = Recorder(server, RATE)
            try:
                cls.events = drive(server, cls.file)
            finally:
                recorder.stop()
        finally:
            server.stop()
        cls.actions = [e for e in cls.events if e["what"] != "tick"]
        cls.raw = samples(bytes(recorder.data))
        cls.rec = envelope(cls.raw)
        cls.start = recorder.start_time
        # the level at full volume: from the load on, until the first key
        load = cls.actions[0]
        cls.peak = typical_level(cls.rec[frames(load["t"] + RESTART - cls.start):
                                         frames(cls.actions[1]["began"] - cls.start)])

    def at(self, t):
        """The recording's frame at monotonic time t."""
        return frames(t - self.start)

    def action(self, what):
        return next(k for k, a in enumerate(self.actions) if a["what"] == what)

    def spans(self):
        """(action, end time) for each stretch between two actions in which the strip played:
        from when the action was done to when the next one began."""
        for a, b in zip(self.actions, self.actions[1:]):
            if a["playing"]:
                yield a, b["began"]

    def locate(self, begin, end, near, before, after):
        """Where in the file, between frames near-before and near+after, the recorded frames
        begin..end came from: (frame, share of frames agreeing)."""
        width = end - begin
        heard = bits(self.rec, begin, end)
        mask = (1 << width) - 1
        first = max(0, near - before)
        wav = bits(self.wav, first, near + after + width)
        agree = lambda o: 1 - (((wav >> (o - first)) & mask) ^ heard).bit_count() / width
        best = max(range(first, near + after + 1), key=agree)
        return best, agree(best)

    def test_what_is_heard_is_the_file_from_the_shown_position(self):
        seeks = 0
        for a, end in self.spans():
            if a["volume"] < 0.05 or end - a["t"] < RESTART + 1.2:
                continue
            begin_t = a["t"] + RESTART
            # the sound after the action comes from where the strip said it went, once the
            # output has started again
            expected = frames(a["position"] / 1000 + RESTART)
            found, agree = self.locate(self.at(begin_t), self.at(end), expected,
                                       frames(RESTART), frames(SHOWN))
            with self.subTest(action=a["what"], at=a["position"]):
                self.assertGreater(agree, 0.9, "the recording is not the file from there")
                # what the strip showed, against what was heard at that moment
                for tick in self.events:
                    if begin_t <= tick["t"] <= end and tick["what"] == "tick":
                        heard = seconds(found) + tick["t"] - begin_t
                        self.assertAlmostEqual(tick["position"] / 1000, heard, delta=SHOWN)
                seeks += a["what"] in ("right", "left", "slider", "resume", "play")
        self.assertGreaterEqual(seeks, 12)

    def test_no_silence_longer_than_a_word_gap_while_playing(self):
        first = next(k for k, level in enumerate(self.wav) if level > TONE)
        last = max(k for k, level in enumerate(self.wav) if level > TONE)
        gap = longest_silence(self.wav, first, last)
        self.assertLess(seconds(gap), 1.0, "the exercise's own longest gap is a word gap")
        for a, end in self.spans():
            if a["volume"] < 0.05:
                continue
            with self.subTest(action=a["what"], at=a["position"]):
                silent = longest_silence(self.rec, self.at(a["t"]), self.at(end))
                self.assertLessEqual(seconds(silent), seconds(gap) + RESTART)

    def level_at(self, frame):
        return self.rec[frame] / self.peak if self.rec[frame] > TONE else 0

    def level(self, begin_t, end_t):
        """The level of the steady tone between two times, as a share of full volume."""
        return typical_level(self.rec[self.at(begin_t):self.at(end_t)]) / self.peak

    def test_the_level_follows_the_volume(self):
        for a, end in self.spans():
            with self.subTest(action=a["what"], volume=a["volume"]):
                # clear of both changes, with the recording's clock as uncertain as a shown
                # position
                level = self.level(a["t"] + RESTART, end - SHOWN)
                if a["volume"] < 0.05:
                    self.assertLess(level, 0.01)
                else:
                    self.assertAlmostEqual(level, a["volume"],
                                           delta=0.06)

    def test_a_volume_change_is_heard_at_once(self):
        """From "play" on the strip plays without a break, so each recorded frame is known to
        come from one frame of the file. For each change of volume: how much of the tone that
        the file holds after the keys began was still heard at the old level."""
        play = self.actions[self.action("play")]
        begin = self.at(play["t"] + RESTART)
        found, agree = self.locate(begin, self.at(self.actions[self.action("down5")]["began"]),
                                   frames(play["position"] / 1000 + RESTART), frames(RESTART),
                                   frames(SHOWN))
        self.assertGreater(agree, 0.9)
        shift = found - begin  # file frame of a recorded frame
        for what, new in (("down5", lambda level: level < 0.6),
                          ("down10", lambda level: level == 0),
                          ("up10", lambda level: level > 0.9)):
            press = self.at(self.actions[self.action(what)]["began"])
            tone = [f for f in range(press, len(self.rec)) if self.wav[f + shift] > TONE]
            late = next(k for k, f in enumerate(tone) if new(self.level_at(f)))
            print("volume %s: %.3f s of tone at the old level" % (what, seconds(late)),
                  file=sys.stderr)
            self.assertLess(seconds(late), RESTART)

    def test_left_and_right_move_five_seconds(self):
        moves = 0
        for a in self.actions:
            if a["what"] not in ("right", "left"):
                continue
            before = [e for e in self.events if e["what"] == "tick" and e["t"] < a["began"]][-1]
            step = 5000 if a["what"] == "right" else -5000
            with self.subTest(action=a["what"], at=a["position"]):
                # the shown position moves on by at most a tick between the two reports
                self.assertGreaterEqual(a["position"], before["position"] + step - 50)
                self.assertLessEqual(a["position"], before["position"] + step + 250)
                moves += 1
        self.assertEqual(moves, 12)

    def test_the_strip_never_speaks_english(self):
        for a in self.actions:
            self.assertIn(a["message"], ("", "%d%% volume" % round(a["volume"] * 100)))

    def test_no_clicks_at_seeks_pauses_and_stops(self):
        """Around each key that cuts or starts the sound, no step from one sample to the next
        is larger than the steady tone's own largest step: the old stream fades out, the new
        one fades in."""
        full = [(a, end) for a, end in self.spans() if a["volume"] == 1.0]
        own = max(steps(self.raw, self.sample(a["t"] + RESTART), self.sample(end - 0.1))
                  for a, end in full)
        cuts = 0
        for a in self.actions:
            if a["what"] not in ("right", "left", "slider", "pause", "resume", "stop", "play"):
                continue
            begin, end = self.sample(a["began"] - 0.05), self.sample(a["t"] + RESTART)
            largest = steps(self.raw, begin, end)
            print("%s %s at %d ms: largest step %.2f of the tone's own" % (
                self.SERVER.name, a["what"], a["position"], largest / own), file=sys.stderr)
            with self.subTest(action=a["what"], at=a["position"]):
                where = next(k for k in range(begin, end) if abs(self.raw[k + 1] - self.raw[k]) == largest)
                self.assertLessEqual(largest, own * 1.05, "%.3f s after the key: %s" % (
                    (where - begin) / RATE - 0.05, list(self.raw[where - 12:where + 12])))
            cuts += 1
        self.assertEqual(cuts, 17)

    def sample(self, t):
        """The recording's sample at monotonic time t."""
        return int(round((t - self.start) * RATE))


@unittest.skipIf(missing_tools(), "missing: %s" % " ".join(missing_tools()))
class PulseAudioLearnerTest(LearnerOnAServer, unittest.TestCase):
    SERVER = PulseServer


@unittest.skipIf(missing_tools(NEEDED_PIPEWIRE),
                 "missing: %s" % " ".join(missing_tools(NEEDED_PIPEWIRE)))
class PipeWireLearnerTest(LearnerOnAServer, unittest.TestCase):
    SERVER = PipeWireServer


class VolumeOnAServer:
    """The level heard is the level shown: after a volume change made while paused, and in a
    new run (showing 100 %) after one that ended at 20 %, on a server that may restore a
    stream's last volume."""

    SERVER = None

    def test_the_level_heard_is_the_level_shown(self):
        wav = exercise(self.addCleanup, cpm=60, groups=4, seed=7)
        server = self.SERVER()
        self.addCleanup(server.stop)
        recorder = Recorder(server, RATE)
        try:
            first = [e for e in drive(server, wav, "volume", timeout=60) if e["what"] != "tick"]
            second = [e for e in drive(server, wav, "4", timeout=60) if e["what"] != "tick"]
        finally:
            recorder.stop()
        rec = envelope(samples(bytes(recorder.data)))
        level = lambda begin, end: typical_level(rec[frames(begin - recorder.start_time):
                                                     frames(end - recorder.start_time)])
        step = {e["what"]: e for e in first + second}
        full = level(first[0]["t"] + RESTART, step["pause"]["began"])
        self.assertGreater(full, TONE)
        shown = {
            "paused then half": (step["resume"], step["down3"]),
            "20 %": (step["down3"], first[-2]),
            "next run at 100 %": (second[0], second[-2]),
        }
        for what, (a, b) in shown.items():
            with self.subTest(what):
                self.assertAlmostEqual(level(a["t"] + RESTART, b["began"] - SHOWN) / full,
                                       a["volume"], delta=0.06)
        self.assertEqual([step[k]["volume"] for k in ("down5", "down3")], [0.5, 0.2])
        self.assertEqual(second[0]["volume"], 1.0)


@unittest.skipIf(missing_tools(), "missing: %s" % " ".join(missing_tools()))
class PulseAudioVolumeTest(VolumeOnAServer, unittest.TestCase):
    SERVER = PulseServer


@unittest.skipIf(missing_tools(), "missing: %s" % " ".join(missing_tools()))
class PulseAudioStreamRestoreVolumeTest(VolumeOnAServer, unittest.TestCase):
    SERVER = staticmethod(lambda: PulseServer(stream_restore=True))


@unittest.skipIf(missing_tools(NEEDED_PIPEWIRE),
                 "missing: %s" % " ".join(missing_tools(NEEDED_PIPEWIRE)))
class PipeWireVolumeTest(VolumeOnAServer, unittest.TestCase):
    SERVER = PipeWireServer


@unittest.skipIf(missing_tools(), "missing: %s" % " ".join(missing_tools()))
class ServerComingAndGoingTest(unittest.TestCase):
    """No server when the strip loads the file; one appears, dies while it plays, and
    comes back: the strip follows, in Italian, and plays on from where it was."""

    def test_the_strip_follows_the_server(self):
        wav = exercise(self.addCleanup, cpm=60, groups=10, seed=5)
        server = PulseServer(running=False)
        self.addCleanup(server.stop)
        driver = subprocess.Popen([DRIVER, wav, "30"], env=dict(server.env, QT_QPA_PLATFORM="offscreen"),
                                  stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.addCleanup(lambda: driver.poll() is None and (driver.kill(), driver.wait()))
        events = []

        def until(condition, what):
            for line in driver.stdout:
                events.append(json.loads(line))
                if condition(events[-1]):
                    return events[-1]
            self.fail("the strip never showed " + what)

        none = "Nessuna uscita audio disponibile"
        until(lambda e: e["what"] == "load", "the file loaded")
        self.assertEqual(events[-1]["message"], none)
        self.assertTrue(events[-1]["playing"])
        server.start()
        recorder = Recorder(server, RATE)
        heard = until(lambda e: e["message"] == "100% volume", "the server that appeared")
        until(lambda e: e["position"] > heard["position"] + 2000, "the exercise playing")
        recorder.stop()
        self.assertGreater(max(envelope(samples(bytes(recorder.data)))), TONE)

        server.kill()
        lost = until(lambda e: e["message"] != "100% volume", "the server lost")
        self.assertEqual(lost["message"], "Uscita audio interrotta")
        self.assertTrue(lost["playing"])
        server.start()
        back = until(lambda e: e["message"] == "100% volume", "the server back")
        # it plays on from where it was when the server went
        self.assertLess(abs(back["position"] - lost["position"]), 300)
        until(lambda e: e["position"] > back["position"] + 1000, "the exercise playing again")
        driver.kill()
        driver.wait()
        driver.stdout.close()
        messages = {e["message"] for e in events}
        self.assertLessEqual(messages, {"", none, "Uscita audio interrotta", "100% volume"})


@unittest.skipIf(missing_tools(), "missing: %s" % " ".join(missing_tools()))
class EndOfFileTest(unittest.TestCase):
    def test_the_strip_stops_at_the_end_and_goes_back_to_the_start(self):
        wav = exercise(self.addCleanup, cpm=200, groups=1, seed=3)
        server = PulseServer()
        self.addCleanup(server.stop)
        run = subprocess.run([DRIVER, wav, "4"], env=dict(server.env, QT_QPA_PLATFORM="offscreen"),
                             capture_output=True, text=True, timeout=60)
        events = [json.loads(line) for line in run.stdout.splitlines()]
        load = next(k for k, e in enumerate(events) if e["what"] == "load")
        listened = next(k for k, e in enumerate(events) if e["what"] == "listened")
        playing = [e for e in events[load:listened] if e["playing"]]
        after = [e for e in events[load:listened] if not e["playing"]]
        self.assertTrue(playing and after, "the strip played and then stopped")
        self.assertGreater(max(e["position"] for e in playing), playing[0]["duration"] - 200)
        self.assertTrue(all(e["position"] == 0 and e["message"] == "100% volume" for e in after))
        self.assertGreater(after[0]["t"], playing[-1]["t"])


if __name__ == "__main__":
    unittest.main()
