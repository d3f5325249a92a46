"""tikora-verifica from the outside: a copy of a real tikora-gen exercise,
both output forms, standard input and the exit codes."""

import json
import os
import subprocess
import tempfile
import unittest

GEN = os.environ.get("TIKORA_GEN", "tikora-gen")
VERIFICA = os.environ.get("TIKORA_VERIFICA", "tikora-verifica")


class VerificaTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)
        out = subprocess.run([GEN, "--groups", "20", "--seed", "42"], cwd=self.dir.name,
                             capture_output=True, text=True, check=True)
        self.groups = out.stdout.split()
        self.write("inviati.txt", out.stdout)

    def write(self, name, text):
        with open(os.path.join(self.dir.name, name), "w", encoding="utf-8") as f:
            f.write(text)

    def run_verifica(self, *args, stdin=""):
        return subprocess.run([VERIFICA, *args], cwd=self.dir.name, input=stdin,
                              capture_output=True, text=True)

    def faulty_copy(self):
        """Group 3 (index 2) missed, the first character of group 5 miscopied,
        an extra group after group 10; lower case, three groups a line."""
        copy = list(self.groups)
        wrong = "Q" if copy[4][0] != "Q" else "K"
        self.wrong = (copy[4][0], wrong)
        copy[4] = wrong + copy[4][1:]
        copy.insert(10, "ZZZZZ")
        del copy[2]
        lines = [" ".join(copy[k:k + 3]) for k in range(0, len(copy), 3)]
        return "\n".join(lines).lower() + "\n"

    def test_json_report(self):
        self.write("copia.txt", self.faulty_copy())
        out = self.run_verifica("inviati.txt", "copia.txt", "--json")
        self.assertEqual(out.returncode, 0, out.stderr)
        self.assertEqual(out.stderr, "")
        report = json.loads(out.stdout)
        self.assertEqual(list(report), ["sent", "correct", "substituted", "dropped", "extra",
                                        "cer", "groups", "perfect_groups", "dropped_groups",
                                        "extra_groups", "confusions", "by_position", "by_third"])
        self.assertEqual(
            {k: report[k] for k in ("sent", "correct", "substituted", "dropped", "extra",
                                     "groups", "perfect_groups", "dropped_groups",
                                     "extra_groups", "by_position", "by_third")},
            {"sent": 100, "correct": 94, "substituted": 1, "dropped": 5, "extra": 5,
             "groups": 20, "perfect_groups": 18, "dropped_groups": 1, "extra_groups": 1,
             "by_position": [2, 1, 1, 1, 1], "by_third": [6, 0, 0]})
        self.assertAlmostEqual(report["cer"], 11 / 100)
        # The missed and the added group are counted as groups, not as
        # confusions of their characters.
        sent, copied = self.wrong
        self.assertEqual(report["confusions"], [{"sent": sent, "copied": copied, "count": 1}])

    def test_text_report_marks_every_error(self):
        self.write("copia.txt", self.faulty_copy())
        out = self.run_verifica("inviati.txt", "copia.txt")
        self.assertEqual(out.returncode, 0, out.stderr)
        text = out.stdout
        self.assertIn("Errori: 11,0 % (11 su 100 caratteri inviati: 1 sostituito, 5 mancanti, "
                      "5 in più)\n", text)
        self.assertIn("Gruppi perfetti: 18 su 20; 1 gruppo mancante, 1 gruppo in più\n", text)
        self.assertIn("Confusioni più frequenti: {}→{} 1\n".format(*self.wrong), text)
        lines = text.splitlines()
        rows = [k for k, line in enumerate(lines) if line.startswith("inviato  ")]
        marks = {"*": 0, "-": 0, "+": 0}
        shown = ""
        for k in rows:
            s, c, m = lines[k][9:], lines[k + 1][9:], lines[k + 2][9:]
            self.assertTrue(lines[k + 1].startswith("copiato  "))
            self.assertTrue(lines[k + 2] == "" or lines[k + 2].startswith("         "))
            shown += s
            for col, mark in enumerate(m):
                if mark == " ":
                    self.assertEqual(s[col], c[col])
                    continue
                marks[mark] += 1
                self.assertNotEqual(s[col], c[col])
                self.assertEqual(s[col] == "_", mark == "+")
                self.assertEqual(c[col] == "_", mark == "-")
        self.assertEqual(marks, {"*": 1, "-": 5, "+": 5})
        self.assertEqual(shown.replace(" ", "").replace("_", ""), "".join(self.groups))

    def test_perfect_copy_from_standard_input(self):
        copy = " ".join(self.groups).lower()
        for args in (["inviati.txt", "-"], ["-", "inviati.txt"]):
            with self.subTest(args=args):
                stdin = copy if args[1] == "-" else " ".join(self.groups) + " \n"
                if args[0] == "-":
                    self.write("copia.txt", copy)
                    args = ["-", "copia.txt"]
                out = self.run_verifica(*args, "--json", stdin=stdin)
                self.assertEqual(out.returncode, 0, out.stderr)
                report = json.loads(out.stdout)
                self.assertEqual((report["correct"], report["cer"], report["perfect_groups"]),
                                 (100, 0, 20))
                self.assertEqual(report["confusions"], [])

    def test_odd_characters_stay_valid_json(self):
        self.write("copia.txt", self.groups[0][:4] + '" \\ \x01 è\n')
        out = self.run_verifica("inviati.txt", "copia.txt", "--json")
        self.assertEqual(out.returncode, 0, out.stderr)
        copied = {c["copied"] for c in json.loads(out.stdout)["confusions"]}
        self.assertTrue({'"', "\\", "\x01", "è"} & copied)

    def write_bytes(self, name, data):
        with open(os.path.join(self.dir.name, name), "wb") as f:
            f.write(data)

    def test_marks_blanks_and_encodings(self):
        """What editors and other programs leave in a file: each row the
        smallest text that shows the rule, checked as (perfect groups,
        groups, errors) or the confusions."""
        bom = "\ufeff".encode()
        rows = [
            ("mark in the copy", b"AB CD", bom + b"ab cd", (2, 2, 0)),
            ("mark in the sent file", bom + b"AB CD", b"ab cd", (2, 2, 0)),
            ("UTF-16 copy", b"AB CD", "\ufeffab cd\n".encode("utf-16-le"), (2, 2, 0)),
            ("UTF-16 sent file", "\ufeffAB CD".encode("utf-16-be"), b"ab cd", (2, 2, 0)),
            ("key head after a mark", bom + b"# chiave\nAB CD", b"ab cd", (2, 2, 0)),
            ("UTF-16 key head", "\ufeff# chiave\r\nAB CD".encode("utf-16-le"), b"ab cd",
             (2, 2, 0)),
            ("a head line in the copy counts", b"AB CD", b"# x\nab cd", (2, 2, 2)),
            ("no-break space", b"AB CD", "ab\u00a0cd".encode(), (2, 2, 0)),
            ("thin space", b"AB CD", "ab\u2009cd".encode(), (2, 2, 0)),
            ("NUL", b"AB", b"A\0", [{"sent": "B", "copied": "\u0000", "count": 1}]),
            ("character after a group", b"ABCDE FGHIJ", b"ABCDEX FGHIJ", (1, 2, 1)),
            ("character before a group", b"ABCDE FGHIJ", b"XABCDE FGHIJ", (1, 2, 1)),
            ("long word missed", b"DE TRANSCEIVER", b"de", (1, 2, 11)),
            ("two letters swapped in a group", b"KKKMK KKKKK", b"kkmkk kkkkk", (1, 2, 2)),
            ("a character touches one group", b"AB CD EF", b"abxcdef", (1, 3, 1)),
            ("key with old Mac line ends", b"# chiave\rAB CD\r", b"ab cd", (2, 2, 0)),
            ("key with NEL line ends", "# chiave\u0085AB CD".encode(), b"ab cd", (2, 2, 0)),
            ("private use is no prosign", b"<SK>", "\ue000".encode(), (0, 1, 1)),
        ]
        for name, sent, copy, expected in rows:
            with self.subTest(name):
                self.write_bytes("s.txt", sent)
                self.write_bytes("c.txt", copy)
                out = self.run_verifica("s.txt", "c.txt", "--json")
                self.assertEqual(out.returncode, 0, out.stderr)
                report = json.loads(out.stdout)
                if isinstance(expected, list):
                    self.assertEqual(report["confusions"], expected)
                    continue
                errors = report["substituted"] + report["dropped"] + report["extra"]
                self.assertEqual((report["perfect_groups"], report["groups"], errors), expected)

    def test_invisible_characters_show_by_their_code(self):
        """A bidirectional override, a zero-width space and a full-width letter
        in a copy neither turn the line around nor move its columns."""
        self.write("s.txt", "ABCD")
        self.write("c.txt", "A\u202eB\u200bC\uff24")
        out = self.run_verifica("s.txt", "c.txt")
        self.assertEqual(out.returncode, 0, out.stderr)
        for hidden in "\u202e\u200b\uff24":
            self.assertNotIn(hidden, out.stdout)
        # The copied row and the sent row above it, after heads as wide as
        # each other (in any language).
        lines = out.stdout.splitlines()
        copy = next(k for k, line in enumerate(lines) if "U+202E" in line and "→" not in line)
        self.assertTrue(lines[copy].endswith("AU+202EBU+200BCU+FF24"), lines[copy])
        head = len(lines[copy]) - len("AU+202EBU+200BCU+FF24")
        self.assertEqual(lines[copy - 1][head:].rstrip(), "A_     B_     CD")

    def test_size_limit(self):
        self.write("limite.txt", ("ABCDE " * 2000)[:8 * 1024])
        self.write("oltre.txt", ("ABCDE " * 2000)[:8 * 1024 + 1])
        self.assertEqual(self.run_verifica("limite.txt", "limite.txt").returncode, 0)
        out = self.run_verifica("limite.txt", "oltre.txt")
        self.assertEqual(out.returncode, 1)
        self.assertIn("oltre.txt» è troppo lungo (più di 8 KiB)", out.stderr)

    def test_output_that_cannot_be_written_exits_1(self):
        self.write("copia.txt", self.faulty_copy())
        for args in (["--help"], ["inviati.txt", "copia.txt"]):
            for target in ("full", "closed"):
                with self.subTest(args=args, target=target):
                    if target == "full":
                        with open("/dev/full", "w") as full:
                            out = subprocess.run([VERIFICA, *args], cwd=self.dir.name,
                                                 stdout=full, stderr=subprocess.PIPE, text=True)
                    else:
                        out = subprocess.run([VERIFICA, *args], cwd=self.dir.name,
                                             stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                             text=True, preexec_fn=lambda: os.close(1))
                    self.assertEqual(out.returncode, 1)
                    self.assertTrue(out.stderr.startswith(
                        "tikora-verifica: impossibile scrivere sullo standard output: "),
                        out.stderr)

    def test_files_that_cannot_be_read_exit_1(self):
        os.mkdir(os.path.join(self.dir.name, "cartella"))
        self.write("lungo.txt", "ABCDE " * 20000)
        self.write_bytes("marca.txt", "\ufeff".encode())
        self.write("vuoto.txt", " \n")
        self.write("copia.txt", "ABCDE")
        cases = [
            (["manca.txt", "copia.txt"], "manca.txt"),
            (["inviati.txt", "manca.txt"], "manca.txt"),
            (["inviati.txt", "cartella"], "cartella"),
            (["inviati.txt", "lungo.txt"], "lungo.txt"),
            (["vuoto.txt", "copia.txt"], "vuoto.txt"),
            (["marca.txt", "copia.txt"], "marca.txt"),
        ]
        for args, named in cases:
            with self.subTest(args=args):
                out = self.run_verifica(*args)
                self.assertEqual(out.returncode, 1)
                self.assertEqual(out.stdout, "")
                self.assertIn(named, out.stderr)
                self.assertTrue(out.stderr.startswith("tikora-verifica: "))

    def test_malformed_command_lines_exit_2(self):
        for args in ([], ["inviati.txt"], ["inviati.txt", "copia.txt", "altro.txt"],
                     ["inviati.txt", "copia.txt", "--xml"], ["-", "-"]):
            with self.subTest(args=args):
                out = self.run_verifica(*args)
                self.assertEqual(out.returncode, 2)
                self.assertIn("usage: tikora-verifica", out.stderr)
                self.assertEqual(out.stdout, "")

    def test_help(self):
        out = self.run_verifica("--help")
        self.assertEqual(out.returncode, 0)
        self.assertIn("--json", out.stdout)


if __name__ == "__main__":
    unittest.main()
