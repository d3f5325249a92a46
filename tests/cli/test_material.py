"""tikora-gen's material kinds: words from a word list (filtered to a
lesson), callsigns in ITU prefix formats, Q-codes and abbreviations, short
contacts and any text file, each heard back from its sound."""

import errno
import math
import os
import re
import subprocess
import tempfile
import unittest

from morse_decode import SIGN_CODES, as_heard, decode, read_wav, tokens
from system_reason import in_italian, system_reason

GEN = os.environ.get("TIKORA_GEN", "tikora-gen")

# A callsign: a prefix of one or two characters with a letter among them, or
# a letter, a digit and a letter; a call area digit; one to three letters;
# now and then a portable suffix.
CALL = re.compile(r"^(?:[A-Z]{1,2}|[0-9][A-Z]|[A-Z][0-9]|[A-Z]{2}[0-9]|[A-Z][0-9][A-Z]?)"
                  r"[0-9][A-Z]{1,3}(?:/P|/M|/QRP)?$")

# Q-codes and abbreviations the draw may give: three-letter Q-codes, and the
# common abbreviations written out here.
ABBREVIATIONS = {"CQ", "DE", "TNX", "TU", "FB", "OM", "YL", "HR", "UR", "RST", "WX", "ES",
                 "FER", "PSE", "AGN", "73", "CUL", "<AR>", "<SK>", "<KN>"}


class MaterialTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)

    def gen(self, *args):
        return subprocess.run([GEN, *args], cwd=self.dir.name, capture_output=True, text=True,
                              timeout=120, env=in_italian())

    def keyed(self, *args, cpm=120):
        out = self.gen("--cpm", str(cpm), *args)
        self.assertEqual(out.returncode, 0, out.stderr)
        data, rate = read_wav(os.path.join(self.dir.name, "drupo.wav"))
        text = out.stdout.rstrip("\n")
        self.assertEqual(decode(data, math.floor(5.25 / cpm * rate), SIGN_CODES), as_heard(text))
        return text.split(" ")[:-1]

    def write(self, name, text):
        path = os.path.join(self.dir.name, name)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        return path

    def test_callsigns_follow_the_prefix_formats(self):
        calls = self.keyed("--material", "calls", "--groups", "100", "--seed", "4")
        self.assertEqual(len(calls), 100)
        for call in calls:
            self.assertRegex(call, CALL)
        self.assertTrue(any("/" in c for c in calls), "no portable suffix in 100 calls")
        self.assertGreater(len(set(calls)), 90)

    def test_qcodes_and_abbreviations(self):
        items = self.keyed("--material", "qcodes", "--groups", "60", "--seed", "2")
        self.assertEqual(len(items), 60)
        for item in items:
            self.assertTrue(re.fullmatch(r"Q[A-Z]{2}", item) or item in ABBREVIATIONS, item)

    def test_a_contact_runs_in_the_usual_order(self):
        words = self.keyed("--material", "qso", "--groups", "20", "--seed", "9")
        self.assertGreaterEqual(len(words), 20)
        text = " ".join(words)
        m = re.match(r"CQ CQ DE (\S+) \1 K (\1) DE (\S+) \3 <KN> \3 DE \1 .*UR RST (\d[\dN]{2}) \4 "
                     r"HR NAME ([A-Z]+) \5 QTH ([A-Z]+) \6 .*RIG \S+ WX [A-Z]+ .*<SK>$", text)
        self.assertIsNotNone(m, text)
        self.assertRegex(m.group(1), CALL)
        self.assertRegex(m.group(3), CALL)

    def test_words_come_from_the_list_and_the_lesson(self):
        text = ("casa\nKM\nmare\nsole's\ncaffè\nmemme\n\nx\nkeremuse\nverylongwords\n"
                "umore\n")
        cases = [
            ([], {"CASA", "KM", "MARE", "MEMME", "KEREMUSE", "UMORE"}),
            (["--koch", "6"], {"KM", "MEMME", "KEREMUSE"}),  # K M U R E S
            (["--chars", "a c s m r e"], {"CASA", "MARE", "MEMME"}),
        ]
        # a list kept with Unix or with DOS line ends
        for ending in ("\n", "\r\n"):
            words_file = self.write("words.txt", text.replace("\n", ending))
            for args, allowed in cases:
                with self.subTest(args=args, ending=ending):
                    words = self.keyed("--material", "words", "--word-list", words_file, *args,
                                       "--groups", "80", "--seed", "1")
                    self.assertEqual(len(words), 80)
                    self.assertEqual(set(words), allowed)

    def test_installed_word_lists_are_read(self):
        for path in ("/usr/share/dict/italian", "/usr/share/dict/american-english"):
            with self.subTest(path=path):
                self.assertTrue(os.path.exists(path), "install witalian and wamerican")
                words = self.keyed("--material", "words", "--word-list", path, "--koch", "12",
                                   "--groups", "30", "--seed", "5")
                koch = set("KMURESNAPTLW")
                for w in words:
                    self.assertTrue(set(w) <= koch and 2 <= len(w) <= 10, w)
        # without --word-list the Italian list comes first
        with open("/usr/share/dict/italian", encoding="utf-8", errors="replace") as f:
            italian = {line.strip().upper() for line in f}
        for w in self.keyed("--material", "words", "--groups", "20", "--seed", "6"):
            self.assertIn(w, italian)

    def test_text_files_are_keyed_as_text(self):
        path = self.write("qso.txt", "cq cq de ik0abc\r\nik0abc de dl1xyz <kn>\n\t73 <sk>\n")
        words = self.keyed("--text-file", path)
        self.assertEqual(words, ["CQ", "CQ", "DE", "IK0ABC", "IK0ABC", "DE", "DL1XYZ", "<KN>",
                                 "73", "<SK>"])
        self.assertEqual([len(tokens(w)) for w in words[-3:]], [1, 2, 1])

    def test_refusals(self):
        bad = self.write("bad.txt", "ciao!")
        bom = self.write("bom.txt", "\ufeffciao mondo\r\n")
        accented = self.write("accented.txt", "caffè\nperché\r\n")
        empty = self.write("empty.txt", "\n \r\n")
        binary = self.write("binary.txt", "casa\0mare\n")
        cases = [
            (["--text-file", bad], 1, "tikora-gen: «!» non ha un codice Morse (--text)\n"),
            (["--text-file", "missing.txt"], 1, "tikora-gen: impossibile aprire «missing.txt»"),
            (["--text-file", bom], 1, "tikora-gen: «U+FEFF» non ha un codice Morse (--text)\n"),
            (["--material", "words", "--word-list", accented], 1,
             "tikora-gen: nessuna riga di «" + accented + "» è una parola da 2 a 10 lettere "
             "(senza accenti) o cifre\n"),
            (["--material", "words", "--word-list", accented, "--koch", "5"], 1,
             "tikora-gen: nessuna parola di «" + accented + "» usa solo i caratteri della lezione\n"),
            (["--material", "words", "--word-list", empty], 1,
             "tikora-gen: l'elenco di parole «" + empty + "» è vuoto\n"),
            (["--material", "words", "--word-list", binary], 1,
             "tikora-gen: l'elenco di parole «" + binary + "» non è testo (contiene byte nulli)\n"),
            (["--material", "words", "--word-list", "missing.txt"], 1,
             "tikora-gen: impossibile leggere l'elenco di parole «missing.txt»: "
             + system_reason(errno.ENOENT) + "\n"),
            (["--material", "poems"], 2, "tikora-gen: --material must be"),
            (["--material", "calls", "--koch", "5"], 2, "tikora-gen: --koch and --chars"),
            (["--material", "qso", "--text", "a"], 2, "tikora-gen: --material is not used"),
            (["--text-file", bad, "--text", "a"], 2, "tikora-gen: --text and --text-file"),
            (["--word-list", bad], 2, "tikora-gen: --word-list needs --material words"),
            (["--farnsworth", "standard"], 2, "tikora-gen: --farnsworth needs --effective-cpm"),
        ]
        for args, status, message in cases:
            with self.subTest(args=args):
                out = self.gen(*args)
                self.assertEqual(out.returncode, status, out.stderr)
                self.assertTrue(out.stderr.startswith(message), out.stderr)
                self.assertEqual(out.stdout, "")
                self.assertFalse(os.path.exists(os.path.join(self.dir.name, "drupo.wav")))


if __name__ == "__main__":
    unittest.main()
