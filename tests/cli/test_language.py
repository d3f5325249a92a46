"""tikora-gen and tikora-verifica in the learner's language: their messages
and reports in English under an English locale (generated or not), in
Italian under Italian, C, POSIX and any language without a translation; the
exercise's sound, its groups, its answer key (a file the programs read back)
and --json alike in every language."""

import hashlib
import os
import subprocess
import tempfile
import unittest

GEN = os.environ.get("TIKORA_GEN", "tikora-gen")
VERIFICA = os.environ.get("TIKORA_VERIFICA", "tikora-verifica")

# Each environment, and the language it should give.
ENVIRONMENTS = [
    ({"LANG": "en_US.UTF-8"}, "en"),
    ({"LANG": "C.UTF-8", "LANGUAGE": "en_GB:it"}, "en"),
    ({"LANG": "it_IT.UTF-8", "LC_MESSAGES": "en_GB.UTF-8"}, "en"),
    # a locale that is not installed is read all the same
    ({"LANG": "en_AU.UTF-8"}, "en"),
    ({"LANG": "it_IT.UTF-8"}, "it"),
    ({"LANG": "en_US.UTF-8", "LANGUAGE": "it:en"}, "it"),
    ({"LANG": "C", "LANGUAGE": "en"}, "it"),
    ({"LC_ALL": "POSIX", "LANG": "en_US.UTF-8"}, "it"),
    ({"LANG": "de_DE.UTF-8"}, "it"),
    ({}, "it"),
]

# The system's words for a missing file: in Italian where the C library has
# its Italian messages (Debian's libc-l10n), as for any Italian reader.
ITALIAN_LIBC = os.path.exists("/usr/share/locale/it/LC_MESSAGES/libc.mo")
NO_FILE_IT = "File o directory non esistente" if ITALIAN_LIBC else "No such file or directory"

# What the programs say, in each language.
SAID = {
    "it": {
        "key title": ": 2 gruppi a 35 caratteri al minuto: chiave di e.wav\n",
        "speed": "Stato: velocità errata\n",
        "quality": "tikora-gen: Qualità errata: da 0 a 10\n",
        "lesson": "Lezione Koch errata: da 2 a 36 caratteri\n",
        "report": "Errori: 10,0 % (1 su 10 caratteri inviati: 1 sostituito, 0 mancanti, 0 in più)\n"
                  "Gruppi perfetti: 1 su 2\n",
        "aligned": "inviato  KXQZT 40177\ncopiato  KXQZT 40A77\n" + " " * 17 + "*\n",
        "missing": "tikora-verifica: impossibile aprire «manca.txt»: " + NO_FILE_IT + "\n",
    },
    "en": {
        "key title": ": 2 groups at 35 characters per minute: answer key of e.wav\n",
        "speed": "Status: wrong speed\n",
        "quality": "tikora-gen: Wrong quality: 0 to 10\n",
        "lesson": "Wrong Koch lesson: 2 to 36 characters\n",
        "report": "Errors: 10.0% (1 of 10 characters sent: 1 wrong, 0 missing, 0 extra)\n"
                  "Perfect groups: 1 of 2\n",
        "aligned": "sent    KXQZT 40177\ncopied  KXQZT 40A77\n" + " " * 16 + "*\n",
        "missing": "tikora-verifica: cannot open 'manca.txt': No such file or directory\n",
    },
}


class LanguageTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)
        for name, text in (("inviati.txt", "KXQZT 40177\n"), ("copia.txt", "KXQZT 40A77\n")):
            with open(os.path.join(self.dir.name, name), "w", encoding="utf-8") as f:
                f.write(text)

    def run_in(self, environment, program, *args):
        # Only the environment given: no language of the machine's own.
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), **environment}
        return subprocess.run([program, *args], cwd=self.dir.name, env=env, capture_output=True,
                              text=True)

    def test_messages_follow_the_language(self):
        for environment, language in ENVIRONMENTS:
            with self.subTest(environment=environment):
                said = SAID[language]
                self.assertEqual(self.run_in(environment, GEN, "--cpm", "5").stderr, said["speed"])
                self.assertEqual(self.run_in(environment, GEN, "--quality", "11",
                                             "--out", "x.ogg").stderr, said["quality"])
                self.assertEqual(self.run_in(environment, GEN, "--koch", "1").stderr,
                                 said["lesson"])
                out = self.run_in(environment, VERIFICA, "manca.txt", "copia.txt")
                self.assertEqual((out.returncode, out.stderr), (1, said["missing"]))

    def test_reports_follow_the_language(self):
        for environment, language in ENVIRONMENTS:
            with self.subTest(environment=environment):
                out = self.run_in(environment, VERIFICA, "inviati.txt", "copia.txt")
                self.assertEqual(out.returncode, 0, out.stderr)
                self.assertTrue(out.stdout.startswith(SAID[language]["report"]), out.stdout)
                self.assertTrue(out.stdout.endswith(SAID[language]["aligned"]), out.stdout)
                self.run_in(environment, GEN, "--groups", "2", "--seed", "3", "--out", "e.wav")
                with open(os.path.join(self.dir.name, "e.chiave.txt"), encoding="utf-8") as f:
                    # After the day it was made, which gives each file a title of its own.
                    title = f.readline()
                    self.assertRegex(title[:len("# Tikora 2026-12-17")],
                                     r"^# Tikora \d{4}-\d\d-\d\d$")
                    self.assertEqual(title[len("# Tikora 2026-12-17"):],
                                     SAID[language]["key title"])

    def test_what_programs_read_is_the_same_in_every_language(self):
        """The sound, the groups and the JSON figures do not depend on the
        language; an answer key in either language is read alike."""
        seen = set()
        for environment, language in ENVIRONMENTS:
            with self.subTest(environment=environment):
                gen = self.run_in(environment, GEN, "--groups", "5", "--seed", "9",
                                  "--out", "l.wav")
                self.assertEqual(gen.returncode, 0, gen.stderr)
                with open(os.path.join(self.dir.name, "l.wav"), "rb") as f:
                    sound = hashlib.sha256(f.read()).hexdigest()
                checked = self.run_in(environment, VERIFICA, "l.chiave.txt", "copia.txt", "--json")
                self.assertEqual(checked.returncode, 0, checked.stderr)
                seen.add((sound, gen.stdout, checked.stdout))
        self.assertEqual(len(seen), 1, seen)


if __name__ == "__main__":
    unittest.main()
