"""tikora-gen from the outside: exit codes, messages, and the WAV files it
writes, read back with Python's own wave module."""

import array
import errno
import math
import os
import subprocess
import sys
import tempfile
import unittest
import wave

from morse_decode import ALL, tokens
from system_reason import in_italian, system_reason

GEN = os.environ.get("TIKORA_GEN", "tikora-gen")


def units(groups_text):
    """Length of a keyed groups text in dot units, by the rules of Morse code."""
    total = 0
    for c in tokens(groups_text):
        if c == " ":
            total += 4
        else:
            code = ALL[c]
            total += sum(3 if e == "-" else 1 for e in code) + len(code) - 1 + 3
    return total


def dot_samples(cpm, rate):
    return math.floor((5.25 / cpm) * rate)


class GenTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)

    def run_gen(self, *args):
        return subprocess.run([GEN, *args], cwd=self.dir.name, capture_output=True, text=True,
                              timeout=120, env=in_italian())

    def path(self, name="drupo.wav"):
        return os.path.join(self.dir.name, name)

    def samples(self, name="drupo.wav"):
        with wave.open(self.path(name)) as w:
            data = array.array("h", w.readframes(w.getnframes()))
        if sys.byteorder == "big":
            data.byteswap()
        return data

    def test_files_are_standard_wav_of_the_printed_groups(self):
        for rate in (11025, 22050, 44100):
            with self.subTest(rate=rate):
                out = self.run_gen("--rate", str(rate), "--groups", "5", "--cpm", "60")
                self.assertEqual(out.returncode, 0, out.stderr)
                groups = out.stdout.rstrip("\n")
                self.assertEqual(out.stdout, groups + "\n")
                self.assertRegex(groups, r"^((\d{5}|[A-Z]{5}) ){5}$")
                with wave.open(self.path()) as w:
                    self.assertEqual(w.getnchannels(), 1)
                    self.assertEqual(w.getsampwidth(), 2)
                    self.assertEqual(w.getframerate(), rate)
                    self.assertEqual(w.getcomptype(), "NONE")
                    self.assertEqual(w.getnframes(), units(groups) * dot_samples(60, rate))
                self.assertEqual(os.path.getsize(self.path()), 44 + 2 * w.getnframes())

    def test_without_band_conditions_every_sample_is_the_keyed_elements(self):
        """The file, sample for sample, as the elements' waveform makes it: a
        sine of phase step freq * 6.282 / rate under straight ramps (its
        samples 0 to n - 1, sample 0 being silence), rounded
        to the nearest (ties to even) and kept within 16 bits; a unit of
        silence between elements, three after a character, seven after a
        group. Any change to the keying without conditions shows here."""
        cases = [("1", "35", "11025", "750", "5", "20000"), ("2", "120", "22050", "1234", "2", "32767"),
                 ("3", "550", "44100", "2000", "0", "1000"), ("4", "60", "11025", "50", "7.5", "40000")]
        for seed, cpm, rate, freq, shp, amp in cases:
            with self.subTest(seed=seed, cpm=cpm, rate=rate):
                out = self.run_gen("--seed", seed, "--cpm", cpm, "--rate", rate, "--freq", freq,
                                   "--shp", shp, "--amp", amp, "--groups", "4")
                self.assertEqual(out.returncode, 0, out.stderr)
                rate_, unit = int(rate), dot_samples(float(cpm), int(rate))
                omega = (float(freq) * 6.282) / rate_
                ramp = math.floor((float(shp) * 0.001) * rate_) or 1
                a = min(max(float(amp), 1000), 32767)

                def element(n):
                    samples = [0]  # the element's first sample is silence
                    for i in range(1, n):
                        tone = a * math.sin(i * omega)
                        if i < ramp:
                            x = (tone * i) / ramp
                        elif i < n - ramp:
                            x = tone
                        else:
                            x = tone * (1 - ((i - n) + ramp) / ramp)
                        samples.append(min(max(round(x), -32768), 32767))
                    return samples

                dot_, dash, gap = element(unit), element(3 * unit), [0] * unit
                expected = []
                for c in tokens(out.stdout.rstrip("\n")):
                    if c == " ":
                        expected += gap * 4
                        continue
                    for k, e in enumerate(ALL[c]):
                        expected += (gap if k else []) + (dot_ if e == "." else dash)
                    expected += gap * 3
                written = list(self.samples())
                self.assertEqual(len(written), len(expected))
                first = next((k for k, (w, e) in enumerate(zip(written, expected)) if w != e), None)
                self.assertIsNone(first, "first differing sample")

    def test_same_seed_same_file(self):
        a = self.run_gen("--seed", "1234", "--out", "a.wav")
        b = self.run_gen("--seed", "1234", "--out", "b.wav")
        c = self.run_gen("--seed", "1235", "--out", "c.wav")
        self.assertEqual(a.stdout, b.stdout)
        self.assertNotEqual(a.stdout, c.stdout)
        with open(self.path("a.wav"), "rb") as fa, open(self.path("b.wav"), "rb") as fb:
            self.assertEqual(fa.read(), fb.read())
        self.assertEqual(len(a.stdout), 48 * 6 + 1)

    def test_text_is_keyed_as_words(self):
        out = self.run_gen("--text", "  cq de  Ik0abc ", "--seed", "1")
        self.assertEqual(out.returncode, 0, out.stderr)
        self.assertEqual(out.stdout, "CQ DE IK0ABC \n")
        with wave.open(self.path()) as w:
            self.assertEqual(w.getnframes(), units("CQ DE IK0ABC ") * dot_samples(35, 11025))
        # --groups does not matter with a text
        self.assertEqual(self.run_gen("--text", "e", "--groups", "0").returncode, 0)

    def test_amplitude_is_kept_within_bounds(self):
        for amp, peak in (("40000", 32767), ("30000", 30000), ("500", 1000), ("&H4E20", 20000)):
            with self.subTest(amp=amp):
                out = self.run_gen("--amp", amp, "--groups", "1", "--shp", "0")
                self.assertEqual(out.returncode, 0, out.stderr)
                data = self.samples()
                self.assertLessEqual(max(data), peak)
                self.assertGreaterEqual(max(data), peak * 0.999)

    def test_refused_values_print_the_status_and_exit_1(self):
        cases = [
            (["--cpm", "19.9"], "Stato: velocità errata"),
            (["--cpm", ""], "Stato: velocità errata"),
            (["--cpm", "10", "--freq", "10"], "Stato: velocità errata"),
            (["--freq", "2000.1"], "Stato: frequenza errata"),
            (["--groups", "100.5"], "Stato: numero gruppi errato"),
            (["--cpm", "550", "--shp", "5"], "Stato: fattore di forma errato"),
            (["--out", "missing-dir/x.wav"],
             "tikora-gen: impossibile scrivere «missing-dir/x.wav»: " + system_reason(errno.ENOENT)
             + "; nessun file è stato cambiato"),
        ]
        for args, status in cases:
            with self.subTest(args=args):
                out = self.run_gen(*args)
                self.assertEqual(out.returncode, 1)
                self.assertEqual(out.stderr, status + "\n")
                self.assertEqual(out.stdout, "")
        self.assertFalse(os.path.exists(self.path()))

    def test_accepted_edge_values(self):
        for args in (["--cpm", "20,5"], ["--cpm", "550", "--shp", "4.8"], ["--groups", "2.5"],
                     ["--freq", "50"], ["--freq", "2000"], ["--cpm=20", "--rate=44100"]):
            with self.subTest(args=args):
                out = self.run_gen(*args)
                self.assertEqual(out.returncode, 0, out.stderr)

    def test_malformed_command_lines_exit_2_with_usage(self):
        for args in (["--bogus"], ["--cpm"], ["--rate", "8000"], ["--rate", "abc"],
                     ["--seed", "-1"], ["--seed", "12x"], ["--koch-order", "lcwo"], ["--text", "   "],
                     ["--farnsworth", "exact"], ["--out", ""], ["extra"],
                     ["--koch", "3", "--chars", "ab"], ["--koch", "3", "--text", "a"],
                     ["--chars", "ab", "--text", "a"], ["--koch"], ["--effective-cpm"],
                     ["--snr"], ["--qrm"], ["--band"]):
            with self.subTest(args=args):
                out = self.run_gen(*args)
                self.assertEqual(out.returncode, 2)
                self.assertIn("usage: tikora-gen", out.stderr)
                self.assertFalse(os.path.exists(self.path()))

    KOCH = "KMURESNAPTLWIJZFOYVG5Q92H38B47C1D60X"

    def test_lessons_draw_only_their_characters_and_all_of_them(self):
        cases = [
            (["--koch", "2"], "KM"),
            (["--koch", "5.9"], "KMURE"),
            (["--koch", "36"], self.KOCH),
            (["--chars", "k m 5"], "KM5"),
            (["--chars", "k,m?"], "K,M?"),
            (["--chars", "0123456789"], "0123456789"),
        ]
        for args, allowed in cases:
            with self.subTest(args=args):
                out = self.run_gen(*args, "--groups", "100", "--seed", "11")
                self.assertEqual(out.returncode, 0, out.stderr)
                groups = out.stdout.rstrip("\n")
                self.assertRegex(groups, r"^(\S{5} ){100}$")
                self.assertEqual(set(groups.replace(" ", "")), set(allowed))
                with wave.open(self.path()) as w:
                    self.assertEqual(w.getnframes(), units(groups) * dot_samples(35, 11025))

    def test_farnsworth_spacing_averages_the_effective_speed(self):
        cases = [
            ["--cpm", "60", "--effective-cpm", "15"],
            ["--cpm", "35", "--effective-cpm", "20", "--rate", "44100", "--groups", "7"],
            ["--cpm", "550", "--effective-cpm", "5", "--groups", "2", "--shp", "0"],
            ["--cpm", "80", "--effective-cpm", "30,5", "--text", "cq cq de ik0xyz k"],
            ["--cpm", "40", "--effective-cpm", "36", "--koch", "2", "--groups", "30"],
        ]
        for args in cases:
            with self.subTest(args=args):
                out = self.run_gen(*args, "--seed", "5")
                self.assertEqual(out.returncode, 0, out.stderr)
                self.assertEqual(out.stderr, "")
                text = out.stdout.rstrip("\n")
                # a comma ends a number: "30,5" is 30
                effective = float(args[args.index("--effective-cpm") + 1].split(",")[0])
                characters = len(text.replace(" ", ""))
                with wave.open(self.path()) as w:
                    seconds = w.getnframes() / w.getframerate()
                self.assertAlmostEqual(seconds, 60 * characters / effective,
                                       delta=0.01 * seconds)
                # the silences after a character and after a group keep 3 : 7
                runs, run = [], 0
                for v in self.samples():
                    if v == 0:
                        run += 1
                    else:
                        if run:
                            runs.append(run)
                        run = 0
                runs.append(run)
                cpm = float(args[args.index("--cpm") + 1])
                gaps = [r for r in runs if r > 2 * dot_samples(cpm, w.getframerate())]
                self.assertEqual(len(gaps), characters)
                self.assertAlmostEqual(max(gaps) / min(gaps), 7 / 3, delta=0.01)

    def test_farnsworth_never_squeezes_the_standard_spacing(self):
        plain = self.run_gen("--seed", "21", "--out", "plain.wav")
        same = self.run_gen("--seed", "21", "--effective-cpm", "35", "--out", "same.wav")
        self.assertEqual(same.returncode, 0, same.stderr)
        self.assertEqual(same.stdout, plain.stdout)
        self.assertIn("spazi non allungati", same.stderr)
        with open(self.path("plain.wav"), "rb") as a, open(self.path("same.wav"), "rb") as b:
            self.assertEqual(a.read(), b.read())

    def test_refused_lesson_and_band_condition_values_exit_1(self):
        cases = [
            (["--koch", "1"], "Lezione Koch errata"),
            (["--koch", "36.5"], "Lezione Koch errata"),
            (["--koch", "abc"], "Lezione Koch errata"),
            (["--chars", "a"], "Caratteri della lezione errati"),
            (["--chars", "aAa!"], "Caratteri della lezione errati: «!» non ha un codice Morse"),
            (["--text", "caffè"], "tikora-gen: «è» non ha un codice Morse"),
            (["--chars", ""], "Caratteri della lezione errati"),
            (["--effective-cpm", "4.9"], "Velocità effettiva errata"),
            (["--effective-cpm", "35.1"], "Velocità effettiva errata"),
            (["--cpm", "60", "--effective-cpm", "61"], "Velocità effettiva errata"),
            (["--effective-cpm", ""], "Velocità effettiva errata"),
            (["--cpm", "abc", "--effective-cpm", "30"], "Stato: velocità errata"),
            (["--cpm", "600", "--effective-cpm", "551"], "Velocità effettiva errata"),
            (["--band", "ottima"], "Condizioni errate"),
            (["--band", ""], "Condizioni errate"),
            (["--snr", "-20.1"], "Rapporto segnale/rumore errato"),
            (["--snr", "41"], "Rapporto segnale/rumore errato"),
            (["--qsb", "-1"], "Evanescenza errata"),
            (["--qsb", "41"], "Evanescenza errata"),
            (["--qsb", "10,0.5"], "Evanescenza errata"),
            (["--qsb", "10,121"], "Evanescenza errata"),
            (["--qsb", "10,5,3"], "Evanescenza errata"),
            (["--qrm", "1001"], "Interferenza errata"),
            (["--qrm", "300,11"], "Interferenza errata"),
            (["--qrm", "300,-41"], "Interferenza errata"),
            (["--qrm", "300,-6,19"], "Interferenza errata"),
            (["--qrm", "300,-6,551"], "Interferenza errata"),
            (["--qrm", "-701"], "Interferenza errata"),  # below 50 Hz
            (["--qrm", "1,2,30,4"], "Interferenza errata"),
            (["--hand", "25.5"], "Manipolazione errata"),
            (["--hand", "-1"], "Manipolazione errata"),
            (["--band", "media", "--hand", "30"], "Manipolazione errata"),
        ]
        for args, message in cases:
            with self.subTest(args=args):
                out = self.run_gen(*args)
                self.assertEqual(out.returncode, 1)
                self.assertTrue(out.stderr.startswith(message), out.stderr)
                self.assertEqual(out.stdout, "")
                self.assertFalse(os.path.exists(self.path()))

    def test_band_conditions_at_their_edges(self):
        for args in (["--snr", "-20"], ["--snr", "40"], ["--qsb", "0"], ["--qsb", "40,1"],
                     ["--qsb", "6,120"], ["--qrm", "-700"], ["--qrm", "1000,10,550"],
                     ["--qrm", "0,-40,20"], ["--qrm", "300,,80"], ["--hand", "0"],
                     ["--hand", "25"], ["--band=buona"], ["--qrm", "-950", "--freq", "2000"]):
            with self.subTest(args=args):
                out = self.run_gen(*args, "--groups", "3")
                self.assertEqual(out.returncode, 0, out.stderr)
                self.assertRegex(out.stdout, r"^(\S{5} ){3}\n$")

    def test_out_is_never_written_through_a_link_nor_into_a_fifo(self):
        victim = self.path("precious.txt")
        with open(victim, "w") as f:
            f.write("precious data")
        link = "è un collegamento simbolico: si scrive solo su un file normale"
        makers = {
            "link": (lambda p: os.symlink("precious.txt", p), link),
            "dangling_link": (lambda p: os.symlink("elsewhere.wav", p), link),
            # no reader: opening it to write would wait
            "fifo": (os.mkfifo, "non è un file normale (una FIFO o un dispositivo)"),
        }
        for name, (make, why) in makers.items():
            with self.subTest(out=name):
                make(self.path(name))
                out = self.run_gen("--groups", "1", "--out", name)
                self.assertEqual(out.returncode, 1)
                self.assertEqual(out.stderr, f"tikora-gen: «{name}» {why}; nessun file è stato scritto\n")
        with open(victim) as f:
            self.assertEqual(f.read(), "precious data")
        self.assertFalse(os.path.lexists(self.path("elsewhere.wav")))

    def test_text_too_long_for_one_file_is_a_refused_value(self):
        # 2000 groups of "00000" at 20 cpm and 44100 Hz would need 5.3 GB,
        # past the 4 GiB that a WAV header's unsigned 32-bit sizes can tell
        out = self.run_gen("--text", "00000 " * 2000, "--cpm", "20", "--rate", "44100")
        self.assertEqual(out.returncode, 1)
        self.assertEqual(out.stderr, "tikora-gen: --text is too long for one WAV file\n")
        self.assertEqual(out.stdout, "")
        self.assertFalse(os.path.exists(self.path()))

    def test_groups_that_cannot_be_printed_fail(self):
        """Standard output closed, or on a full disk: the exercise and its key
        are written and say so (exit status 3), and the groups are in the
        key; --help has nothing else to give (exit status 1)."""
        outputs = {"closed": ">&-"}
        if os.path.exists("/dev/full"):
            outputs["full"] = ">/dev/full"
        for name, redirect in outputs.items():
            for args in (["--groups", "2", "--seed", "5"], ["--help"]):
                with self.subTest(output=name, args=args):
                    for leftover in os.listdir(self.dir.name):
                        os.remove(self.path(leftover))
                    out = subprocess.run(["sh", "-c", f'exec "$0" "$@" {redirect}', GEN, *args],
                                         cwd=self.dir.name, capture_output=True, text=True,
                                         timeout=60, env=in_italian())
                    if args == ["--help"]:
                        self.assertEqual(out.returncode, 1)
                        self.assertRegex(out.stderr,
                                         r"^tikora-gen: cannot write on standard output: .+\n$")
                        self.assertEqual(os.listdir(self.dir.name), [])
                        continue
                    self.assertEqual(out.returncode, 3)
                    self.assertRegex(out.stderr,
                                     r"^tikora-gen: l'esercizio «drupo.wav» e la chiave "
                                     r"«drupo.chiave.txt» sono scritti, ma i gruppi non si "
                                     r"possono stampare sullo standard output \(.+\): sono "
                                     r"nella chiave\n$")
                    self.assertEqual(sorted(os.listdir(self.dir.name)),
                                     ["drupo.chiave.txt", "drupo.wav"])
                    printed = self.run_gen("--groups", "2", "--seed", "5", "--out", "again.wav")
                    with open(self.path("drupo.chiave.txt"), encoding="utf-8") as key:
                        self.assertTrue(key.read().endswith("\n" + printed.stdout.rstrip() + "\n"))
                    for leftover in os.listdir(self.dir.name):
                        os.remove(self.path(leftover))

    def test_help(self):
        out = self.run_gen("--help")
        self.assertEqual(out.returncode, 0)
        for option in ("--cpm", "--groups", "--freq", "--shp", "--rate", "--amp", "--seed",
                       "--text", "--out", "--koch", "--chars", "--effective-cpm", "--band",
                       "--snr", "--qsb", "--qrm", "--hand", "500 Hz"):
            self.assertIn(option, out.stdout)


if __name__ == "__main__":
    unittest.main()
