"""The sidetone on a busy machine: a minute of keying (a straight key, then
the paddles) recorded from a real server's output while eight processes keep
every processor busy, on PulseAudio and on PipeWire.

Every element keyed must be heard whole: a silence inside a tone, or a
fragment of one, is a gap. A gap is our fault when the server reported an
underrun of the sidetone's stream then and the sidetone says it was its own
(its sound thread ran as ordinary work, or was slow to answer), and the
test fails on it. Any other gap is a dropout of the server (it did not pass
on in time what it had been given) or of the recording: those are reported
and told apart, and fail the test only when they are many. The sound thread
must have been raised above the busy processes where the machine lets a
program ask (as the superuser, or through RealtimeKit).

The recorder runs at a real-time priority where it may, so that it does not
drop what it should record. The latency is measured on an idle machine
(sidetone_test): here the recorder's own chunks come late, and its clock
with them."""

import os
import shutil
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pulse_server import NEEDED, NEEDED_PIPEWIRE, PipeWireServer, PulseServer, needs  # noqa: E402
import sidetone_test  # noqa: E402
from sidetone_test import RATE, Take  # noqa: E402

SECONDS = 60
HOGS = 8
JOIN = int(0.0015 * RATE)   # loud samples closer than this are one sound (a 700 Hz tone's cycle)
SHORTEST = 0.030            # no element and no space between two is shorter than this


def start_hogs():
    """Eight busy loops at the ordinary priority, as a build or a browser keeps a laptop."""
    return [subprocess.Popen([sys.executable, "-c", "while True: pass"]) for _ in range(HOGS)]


def stop(processes):
    for p in processes:
        p.kill()
        p.wait()


def sounds(values, level):
    """The sounds of a recording as [first, last] loud sample: loud samples less than JOIN
    apart belong to one sound."""
    found = []
    for k, v in enumerate(values):
        if abs(v) > level:
            if found and k - found[-1][1] <= JOIN:
                found[-1][1] = k
            else:
                found.append([k, k])
    return found


class BusyKeying:
    SERVER = None

    @classmethod
    def setUpClass(cls):
        # the recorder ahead of the hogs, where the machine lets it
        prefix = ()
        if shutil.which("chrt") and subprocess.run(["chrt", "-r", "2", "true"]).returncode == 0:
            prefix = ("chrt", "-r", "2")
        server = cls.SERVER()
        hogs = start_hogs()
        try:
            cls.take = Take(server, "keying", SECONDS, prefix)
        finally:
            stop(hogs)
            server.stop()
        take = cls.take
        cls.underruns = [e for e in take.events if e["what"] == "underrun"]
        cls.priority = next((e["priority"] for e in take.events if e["what"] == "priority"), None)
        opened = next(e["t"] for e in take.events if e["what"] == "audible")
        closed = next(e["t"] for e in take.events if e["what"] == "closed")
        begin, end = take.index(opened + 0.5), take.index(closed - 0.2)
        heard = sounds(take.values[begin:end], sidetone_test.ONSET)
        cls.heard = [(begin + a, begin + b) for a, b in heard]
        # a gap: a silence too short to be a space, or a sound too short to be an element
        cls.gaps = []
        for (a, b), (c, _) in zip(cls.heard, cls.heard[1:]):
            if (c - b) / RATE < SHORTEST:
                cls.gaps.append(take.time(b))
        cls.gaps += [take.time(a) for a, b in cls.heard if (b - a) / RATE < SHORTEST]
        print("\n%s, %d busy processes: %d elements heard, %d gaps, %d underruns of ours "
              "(%s), sound thread %s"
              % (cls.SERVER.name, HOGS, len(cls.heard), len(cls.gaps), len(cls.underruns),
                 ", ".join("%d ms ahead%s" % (u["ahead_ms"], ", ours" if u["ours"] else "")
                           for u in cls.underruns) or "none",
                 cls.priority), file=sys.stderr)

    def underrun(self, gap):
        """The underrun of our stream reported within 100 ms of a gap, if any."""
        return next((u for u in self.underruns if abs(u["t"] - gap) < 0.1), None)

    def test_every_element_is_heard_whole(self):
        self.assertGreater(len(self.heard), 2 * SECONDS)
        at = lambda g: round(g - self.take.start, 3)  # noqa: E731
        ours = [at(g) for g in self.gaps if self.underrun(g) and self.underrun(g)["ours"]]
        self.assertEqual(ours, [], "gaps where our stream ran dry (s into the take)")
        servers = [at(g) for g in self.gaps if not self.underrun(g) or not self.underrun(g)["ours"]]
        if servers:
            print("%s: %d gaps in the server's dropouts at %s s"
                  % (self.SERVER.name, len(servers), servers), file=sys.stderr)
        # a server that drops out now and then is the machine's; one that always does is not
        self.assertLessEqual(len(servers), 0.1 * len(self.heard), servers)

    def test_the_sound_thread_is_raised_where_it_may_be(self):
        self.assertIn(self.priority, ("real time", "raised", "ordinary"), self.take.events)
        if os.geteuid() == 0:
            self.assertEqual(self.priority, "real time")


@needs(NEEDED)
class PulseAudioBusyTest(BusyKeying, unittest.TestCase):
    SERVER = PulseServer


@needs(NEEDED_PIPEWIRE)
class PipeWireBusyTest(BusyKeying, unittest.TestCase):
    SERVER = PipeWireServer


if __name__ == "__main__":
    unittest.main()
