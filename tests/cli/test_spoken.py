"""tikora-gen --speak from the outside: every group of the plain exercise is
found, sample for sample and in order, in the exercise with spoken answers;
the voice sounds only in the silences after the groups it names, at the
tone's level, and nowhere else."""

import array
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
import wave

from test_tikora_gen import dot_samples

GEN = os.environ.get("TIKORA_GEN", "tikora-gen")
READ = os.environ.get("SNDFILE_READ", "sndfile_read")
CPM = 60


def samples_of(path):
    with wave.open(path) as w:
        data = array.array("h", w.readframes(w.getnframes()))
        frames, rate = w.getnframes(), w.getframerate()
    if sys.byteorder == "big":
        data.byteswap()
    assert os.path.getsize(path) == 44 + 2 * frames
    return data, rate


def group_spans(data, unit):
    """(start, end) of each group: tone separated by silences of 5 units or more."""
    spans, start, last, zeros = [], None, None, 0
    for k, s in enumerate(data):
        if s == 0:
            zeros += 1
            continue
        if start is None:
            start = k
        elif zeros >= 5 * unit:
            spans.append((start, last + 1))
            start = k
        last, zeros = k, 0
    spans.append((start, last + 1))
    return spans


class SpokenTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.dir, True)

    def gen(self, *args):
        out = subprocess.run([GEN, "--seed", "6", "--groups", "4", "--cpm", str(CPM), *args],
                             cwd=self.dir, capture_output=True, text=True, timeout=120)
        self.assertEqual(out.returncode, 0, out.stderr)
        return out.stdout

    def voices_between_groups(self, *speak, text=None):
        """The plain exercise's groups (or `text`) found in the spoken one,
        and for each silence after a group whether a voice sounds in it."""
        given = ["--text", text] if text else []
        plain_groups = self.gen("--out", "plain.wav", *given)
        self.assertEqual(self.gen("--out", "spoken.wav", *speak, *given), plain_groups)
        plain, rate = samples_of(os.path.join(self.dir, "plain.wav"))
        spoken, spoken_rate = samples_of(os.path.join(self.dir, "spoken.wav"))
        self.assertEqual(spoken_rate, rate)
        unit = dot_samples(CPM, rate)
        spans = group_spans(plain, unit)
        self.assertEqual(len(spans), 4)
        raw = spoken.tobytes()
        found, at = [], 0
        for start, end in spans:
            where = raw.find(plain[start:end].tobytes(), at)
            self.assertNotEqual(where, -1, "a group is not in the spoken exercise")
            self.assertEqual(where % 2, 0)
            found.append((where // 2, where // 2 + end - start))
            at = where + 2 * (end - start)
        self.assertEqual(found[0][0], spans[0][0])
        voiced = []
        for k, (_, end) in enumerate(found):
            stop = found[k + 1][0] if k + 1 < len(found) else len(spoken)
            between = spoken[end:stop]
            loud = [i for i, s in enumerate(between) if s != 0]
            voiced.append(bool(loud))
            if not loud:
                continue
            # Speech, not a stray sample: long, at the tone's peak, and kept
            # a group's silence away from the tones on both sides.
            self.assertGreater(loud[-1] - loud[0], rate // 2)
            self.assertAlmostEqual(max(abs(s) for s in between) / 20000, 1, delta=0.02)
            self.assertGreaterEqual(loud[0], 7 * unit)
            self.assertGreaterEqual(len(between) - 1 - loud[-1], 7 * unit)
        return voiced

    def test_the_voice_speaks_where_it_is_asked_and_nowhere_else(self):
        cases = [(["--speak", "1"], [True, True, True, True]),
                 (["--speak", "2", "--voice", "en"], [False, True, False, True]),
                 (["--speak", "3"], [False, False, True, True]),
                 (["--speak", "fine"], [False, False, False, True])]
        for speak, expected in cases:
            with self.subTest(speak=speak):
                self.assertEqual(self.voices_between_groups(*speak), expected)

    def test_signs_and_prosigns_are_spoken_between_the_groups(self):
        # Punctuation and prosigns are said as words ("punto", "A R"): the
        # voice sounds after each group, never over a tone, and every
        # group's tones are those of the exercise without answers.
        for voice in ("it", "en"):
            with self.subTest(voice=voice):
                self.assertEqual(self.voices_between_groups("--speak", "1", "--voice", voice,
                                                            text="CQ. <AR>K A,B? 5/9"),
                                 [True, True, True, True])

    def test_under_band_conditions_the_voice_speaks_in_the_gap_after_each_group(self):
        # The exercise under noise and fading is the one without answers cut
        # where the silence after a group ends (where it ends without the
        # conditions), a voice put in there; the tones and the noise around
        # it are unchanged, before and after.
        conditions = ["--snr", "6", "--qsb", "10,3", "--seed", "6"]
        self.gen("--out", "clean.wav")
        clean, rate = samples_of(os.path.join(self.dir, "clean.wav"))
        unit = dot_samples(CPM, rate)
        starts = [start for start, _ in group_spans(clean, unit)]
        ends = [start - 1 for start in starts[1:]] + [len(clean)]
        self.gen("--out", "plain.wav", *conditions)
        plain, _ = samples_of(os.path.join(self.dir, "plain.wav"))
        self.assertEqual(len(plain), len(clean))
        for speak, after in ((["--speak", "1"], [0, 1, 2, 3]), (["--speak", "2"], [1, 3]),
                             (["--speak", "fine", "--voice", "en"], [3])):
            with self.subTest(speak=speak):
                self.gen("--out", "spoken.wav", *conditions, *speak)
                spoken, _ = samples_of(os.path.join(self.dir, "spoken.wav"))
                a, b = plain.tobytes(), spoken.tobytes()
                at, put = 0, 0  # samples of the plain exercise passed, and put in
                for group in after:
                    cut = ends[group]
                    self.assertEqual(b[2 * (at + put):2 * (cut + put)], a[2 * at:2 * cut])
                    rest = a[2 * cut:2 * (cut + rate // 10)]
                    found = b.find(rest, 2 * (cut + put)) // 2 if rest else len(spoken)
                    voice = spoken[cut + put:found]
                    self.assertGreater(len(voice), rate // 2)
                    loud = [k for k, v in enumerate(voice) if abs(v) > 2000]
                    self.assertGreater(loud[-1] - loud[0], rate // 2)
                    # A group's silence, at least, before the voice and after it.
                    self.assertGreaterEqual(loud[0], 6 * unit)
                    self.assertGreaterEqual(len(voice) - loud[-1], 6 * unit)
                    at, put = cut, found - cut
                self.assertEqual(b[2 * (at + put):], a[2 * at:])
                with open(os.path.join(self.dir, "spoken.wav"), "rb") as f:
                    head = f.read(44)
                size = os.path.getsize(os.path.join(self.dir, "spoken.wav"))
                self.assertEqual(int.from_bytes(head[4:8], "little"), size - 8)
                self.assertEqual(int.from_bytes(head[40:44], "little"), size - 44)

    def test_spoken_answers_in_a_compressed_file_have_the_wav_length(self):
        self.gen("--speak", "1", "--out", "s.wav")
        self.gen("--speak", "1", "--out", "s.ogg")
        wav, _ = samples_of(os.path.join(self.dir, "s.wav"))
        out = subprocess.run([READ, os.path.join(self.dir, "s.ogg")], capture_output=True,
                             text=True, check=True, timeout=60)
        frames = int(out.stdout.split("\n")[2])
        self.assertLessEqual(abs(frames - len(wav)), 1)
        with open(os.path.join(self.dir, "s.chiave.txt"), encoding="utf-8") as f:
            self.assertIn("risposte parlate (it) dopo ogni gruppo", f.read())

    def test_refused_speech_options_exit_1_and_write_nothing(self):
        for args in (["--speak", "0"], ["--speak", "mai"], ["--speak", "1", "--voice", "fr"]):
            with self.subTest(args=args):
                out = subprocess.run([GEN, *args], cwd=self.dir, capture_output=True, text=True,
                                     timeout=60)
                self.assertEqual(out.returncode, 1, out.stderr)
                self.assertEqual(os.listdir(self.dir), [])


if __name__ == "__main__":
    unittest.main()
