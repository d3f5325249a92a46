"""tikora-gen beyond letters and digits: punctuation and prosigns keyed and
heard back, the extended Koch order, the standard Farnsworth spacing
measured from the file, and the letters-and-digits files kept byte for byte
as they were before the signs existed."""

import hashlib
import math
import os
import subprocess
import tempfile
import unittest

from morse_decode import SIGN_CODES, SIGNS, as_heard, decode, read_wav, tokens
from system_reason import in_italian

GEN = os.environ.get("TIKORA_GEN", "tikora-gen")
VERIFICA = os.environ.get("TIKORA_VERIFICA", "tikora-verifica")

# Files written by tikora-gen as it was before it knew any sign (the same
# options, recorded from that build): SHA-256 of the WAV file and of the
# printed groups.
BEFORE_SIGNS = [
    (["--seed", "1"],
     "ef7e10b7ef566672eef1a7719d6eb25c5f1cddb710076f900a65c50304c7afd8",
     "c73a673b0b335f81355b2b4a7a7cba9379aded7a36661da44ddb78839eed880e"),
    (["--seed", "2", "--cpm", "60", "--rate", "44100"],
     "fa893f7e6d8959286416fd5c90f351980d3a95f665209f6a1497f8cd7367a4e4",
     "d9d792a9cec98209316f0cdd01dd5155363515f7ee039dd132f2a94213fd4bc4"),
    (["--seed", "3", "--koch", "12", "--groups", "30"],
     "10beb4ccc04c19c1c2c42180b76f883d7b76c5d0efda32190162ed7473a4f7c0",
     "c2e1bde6b35d230229e3368078dbe514eea2cd5265d03a59f91c1f2b663d3cc9"),
    (["--seed", "4", "--chars", "KMRS5", "--effective-cpm", "20"],
     "af71c5f5bc7737f7d886593e8fbc5fce585a0c06bfcbca0e34c98ecd67281339",
     "f049daa3e67c726dadb62591fdd3b4258192378bdc46b6c2511029ee31dbe61b"),
    (["--text", "cq de ik0abc k", "--cpm", "80"],
     "c85a8676ea5bb910910814967613b489f1a65c890dc99f964afc9dff4fcdf31f",
     "55c4850bb6f91a3ccb21488fcfac0ae684341f0c5900bcd169a09e0c44466403"),
    (["--seed", "7", "--effective-cpm", "15", "--cpm", "60", "--rate", "22050"],
     "ebead8ada464ff1d29d547dc4b67d8dfd1dfa4d1d962f761bbfe2eac4afe65b0",
     "97cb3c8046cca63bad5d3c2f3ae53d56b7d17dfc4b8e32d458cd7c84c1bc8a65"),
    (["--seed", "9", "--shp", "0", "--freq", "1200", "--groups", "100"],
     "87a0142db2a2569be52be9f73b199d11e451c6adbc2c7d5d6bbff7f006fc3454",
     "12fbcd2c2c25b020b8a1b7fc0719fce0c46559ac73d12fcc6b0715573322fa2c"),
]

EXTENDED = list("KMURESNAPTLWIJZFOYVG5Q92H38B47C1D60X.,?/=") + ["<AR>", "<SK>", "<KN>", "<BK>"]


class SignsAndSpeedsTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)

    def run_gen(self, *args):
        return subprocess.run([GEN, *args], cwd=self.dir.name, capture_output=True,
                              timeout=120, env=in_italian())

    def keyed(self, *args):
        out = self.run_gen(*args)
        self.assertEqual(out.returncode, 0, out.stderr)
        data, rate = read_wav(os.path.join(self.dir.name, "drupo.wav"))
        return out.stdout.decode().rstrip("\n"), data, rate

    def test_letters_and_digits_are_keyed_as_before_the_signs(self):
        for args, wav, printed in BEFORE_SIGNS:
            with self.subTest(args=args):
                out = self.run_gen(*args)
                self.assertEqual(out.returncode, 0, out.stderr)
                self.assertEqual(hashlib.sha256(out.stdout).hexdigest(), printed)
                with open(os.path.join(self.dir.name, "drupo.wav"), "rb") as f:
                    self.assertEqual(hashlib.sha256(f.read()).hexdigest(), wav)

    def test_every_sign_sounds_as_its_code_and_a_prosign_as_one_character(self):
        written = " ".join(SIGNS)
        for cpm, rate in (("60", "11025"), ("200", "44100")):
            with self.subTest(cpm=cpm):
                text, data, got = self.keyed("--cpm", cpm, "--rate", rate, "--shp", "1",
                                             "--text", "cq " + written.lower() + " k")
                self.assertEqual(text, "CQ " + written + " K ")
                unit = math.floor((5.25 / float(cpm)) * got)
                self.assertEqual(decode(data, unit, SIGN_CODES), as_heard(text))
        # signs inside words, no blank between them
        text, data, got = self.keyed("--cpm", "90", "--text", "ik0abc/p 5nn<bt>tu<sk>")
        self.assertEqual(text, "IK0ABC/P 5NN<BT>TU<SK> ")
        self.assertEqual(decode(data, math.floor(5.25 / 90 * got), SIGN_CODES), as_heard(text))

    def test_characters_without_a_code_are_named_and_refused(self):
        cases = [
            (["--text", "ok!"], "tikora-gen: «!» non ha un codice Morse (--text)\n"),
            (["--text", "perché"], "tikora-gen: «é» non ha un codice Morse (--text)\n"),
            (["--text", "<XY>"], "tikora-gen: «<» non ha un codice Morse (--text)\n"),
            (["--chars", "ab;"],
             "Caratteri della lezione errati: «;» non ha un codice Morse\n"),
            # unseen characters by their code points, a stray byte by its value
            (["--text", "ciao\u00a0mondo"],
             "tikora-gen: «U+00A0» non ha un codice Morse (--text)\n"),
            (["--text", "\ufeffciao"], "tikora-gen: «U+FEFF» non ha un codice Morse (--text)\n"),
            (["--chars", "ab\u200b"],
             "Caratteri della lezione errati: «U+200B» non ha un codice Morse\n"),
            (["--text", b"ci\xe8o"], "tikora-gen: «0xE8» non ha un codice Morse (--text)\n"),
            # two ways of writing one sound are not two characters
            (["--chars", "X×"], "Caratteri della lezione errati: almeno due caratteri diversi\n"),
            (["--chars", "+<AR>"],
             "Caratteri della lezione errati: almeno due caratteri diversi\n"),
            (["--chars", "= <bt>"],
             "Caratteri della lezione errati: almeno due caratteri diversi\n"),
            (["--chars", "(<KN>"],
             "Caratteri della lezione errati: almeno due caratteri diversi\n"),
            (["--koch-order", "extended", "--koch", "46"],
             "Lezione Koch errata: da 2 a 45 caratteri\n"),
            (["--koch", "37"], "Lezione Koch errata: da 2 a 36 caratteri\n"),
        ]
        for args, message in cases:
            with self.subTest(args=args):
                out = self.run_gen(*args)
                self.assertEqual(out.returncode, 1)
                self.assertEqual(out.stderr.decode(), message)
                self.assertEqual(out.stdout, b"")
                self.assertFalse(os.path.exists(os.path.join(self.dir.name, "drupo.wav")))

    def test_lessons_with_signs_draw_only_their_characters(self):
        cases = [
            (["--chars", "e t <ar> ? ×"], ["E", "T", "<AR>", "?", "×"]),
            (["--koch-order", "extended", "--koch", "45"], EXTENDED),
            (["--koch-order", "extended", "--koch", "38"], EXTENDED[:38]),
            (["--koch-order", "standard", "--koch", "36"], EXTENDED[:36]),
        ]
        for args, allowed in cases:
            with self.subTest(args=args):
                text, data, rate = self.keyed(*args, "--groups", "100", "--seed", "8",
                                              "--cpm", "100")
                groups = text.split(" ")[:-1]
                self.assertEqual(len(groups), 100)
                self.assertTrue(all(len(tokens(g)) == 5 for g in groups))
                self.assertEqual(set(tokens(text.replace(" ", ""))), set(allowed))
                unit = math.floor(5.25 / 100 * rate)
                self.assertEqual(decode(data, unit, SIGN_CODES), as_heard(text))

    def gaps(self, data, unit):
        """Silences longer than two units, in samples."""
        runs, run = [], 0
        for v in data:
            if v == 0:
                run += 1
            else:
                if run > 2 * unit:
                    runs.append(run)
                run = 0
        if run > 2 * unit:
            runs.append(run)
        return runs

    def test_standard_farnsworth_spaces_follow_the_formula(self):
        for c, s in ((18, 5), (20, 10), (25, 15), (20, 18)):
            with self.subTest(c=c, s=s):
                cpm, effective = c * 4.375, s * 4.375
                text, data, rate = self.keyed("--cpm", str(cpm), "--effective-cpm",
                                              str(effective), "--farnsworth", "standard",
                                              "--rate", "44100", "--shp", "0",
                                              "--text", "paris paris paris")
                ta = (60 * c - 37.2 * s) / (s * c)
                character_space = 3 * ta / 19 * rate
                word_space = 7 * ta / 19 * rate
                unit = math.floor(5.25 / cpm * rate)
                gaps = self.gaps(data, unit)
                self.assertEqual(len(gaps), 15)
                for k, gap in enumerate(gaps):
                    expected = word_space if k % 5 == 4 else character_space
                    self.assertAlmostEqual(gap, expected, delta=2)
                # a PARIS word lasts as at s words per minute
                self.assertAlmostEqual(len(data) / rate, 3 * 60 / s, delta=0.005 * 3 * 60 / s)

    def test_the_copy_check_takes_a_prosign_or_its_twin_as_one_character(self):
        sent, _, _ = self.keyed("--text", "r <ar> 5nn<bt> tu <kn> 2×3 <sk>")
        cases = [
            ("r <AR> 5nn<BT> tu <kn> 2×3 <SK>", 0, 0),
            ("R + 5NN= TU ( 2X3 <sk>", 0, 0),
            ("R AR 5NN= TU ( 2X3 SK", 2, 2),  # AR for <AR> and SK for <SK>: two each
            ("R + 5NN= TU ( 2X3 S", 1, 0),
        ]
        confusion = '{"sent": "<SK>", "copied": "S", "count": 1}'
        for copy, substituted, extra in cases:
            with self.subTest(copy=copy):
                paths = []
                for name, text in (("sent.txt", sent), ("copy.txt", copy)):
                    paths.append(os.path.join(self.dir.name, name))
                    with open(paths[-1], "w", encoding="utf-8") as f:
                        f.write(text)
                out = subprocess.run([VERIFICA, *paths, "--json"], capture_output=True,
                                     text=True, timeout=60)
                self.assertEqual(out.returncode, 0, out.stderr)
                self.assertIn('"sent": 13,', out.stdout)
                self.assertIn(f'"substituted": {substituted},', out.stdout)
                self.assertIn(f'"extra": {extra},', out.stdout)
                if copy.endswith(" S"):
                    self.assertIn(confusion, out.stdout)

    def test_help_gives_words_per_minute(self):
        out = self.run_gen("--help").stdout.decode()
        self.assertRegex(out, r"wpm")
        self.assertIn("--farnsworth", out)
        self.assertIn("--koch-order", out)


if __name__ == "__main__":
    unittest.main()
