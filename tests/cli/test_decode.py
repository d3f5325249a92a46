"""tikora-gen's files decoded by ear, so to speak: the tone runs of the
written sound, read by an independent decoder, give back the printed
groups at every rate and at the edges of the speed range."""

import array
import math
import os
import subprocess
import sys
import tempfile
import unittest
import wave

from morse_decode import decode

GEN = os.environ.get("TIKORA_GEN", "tikora-gen")


class DecodeTest(unittest.TestCase):
    def keyed(self, *args):
        with tempfile.TemporaryDirectory() as d:
            out = subprocess.run([GEN, *args, "--out", "x.wav"], cwd=d, capture_output=True,
                                 text=True, check=True)
            with wave.open(os.path.join(d, "x.wav")) as w:
                rate = w.getframerate()
                data = array.array("h", w.readframes(w.getnframes()))
        if sys.byteorder == "big":
            data.byteswap()
        return out.stdout.rstrip("\n"), data, rate

    def test_the_sound_spells_the_printed_groups(self):
        cases = [("35", "11025", "1"), ("20", "22050", "2"), ("550", "11025", "3"),
                 ("120", "44100", "4"), ("60", "11025", "5")]
        for cpm, rate, seed in cases:
            with self.subTest(cpm=cpm, rate=rate):
                groups, data, got_rate = self.keyed("--cpm", cpm, "--rate", rate, "--seed", seed,
                                                    "--groups", "20", "--shp", "1")
                self.assertEqual(got_rate, int(rate))
                unit = math.floor((5.25 / float(cpm)) * int(rate))
                self.assertEqual(decode(data, unit), groups)

    def test_every_character_sounds_as_morse(self):
        text = "ABCDE FGHIJ KLMNO PQRST UVWXY Z0123 45678 9"
        groups, data, rate = self.keyed("--cpm", "60", "--text", text)
        unit = math.floor((5.25 / 60) * rate)
        self.assertEqual(decode(data, unit), groups)
        self.assertEqual(groups.split(), text.split())


if __name__ == "__main__":
    unittest.main()
