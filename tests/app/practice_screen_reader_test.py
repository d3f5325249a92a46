"""What a blind user hears of tikora-allenamento: the real program under the
Orca screen reader, driven only from the keyboard, checked against what Orca
speaks. The world it runs in (display, D-Bus, AT-SPI, Orca) is the one of the
main program's screen reader test.

Run with the system Python (/usr/bin/python3), which has pyatspi.
"""

import os
import re
import sys
import tempfile
import unittest

import screen_reader_test

PROGRAM = os.environ.get("TIKORA_ALLENAMENTO", "tikora-allenamento")

# What the program says and its access keys, in the language the test runs
# it in (TIKORA_TEST_LANGUAGE, as for the main program's test).
SAID = {
    "it": dict(first="Caratteri", groups="Gruppi", copy="Copia", start="alt+i", check="alt+v",
               right=r"\d+ su \d+ caratteri giusti",
               rest=r"(?:.+ \d+ volt[ae]|\d+ grupp[oi] (?:mancant[ei]|in più)|nessun errore)"),
    "en": dict(first="Characters", groups="Groups", copy="Copy", start="alt+t", check="alt+c",
               right=r"\d+ of \d+ characters? right",
               rest=r"(?:.+ (?:once|\d+ times)|\d+ (?:missing|extra) groups?|no errors)"),
}
W = SAID[screen_reader_test.LANGUAGE]


class PracticeScreenReaderTest(screen_reader_test.ScreenReaderTest):
    # The main program's own test stays in its own run.
    test_what_orca_says = None

    def test_the_result_is_spoken(self):
        tmp = tempfile.TemporaryDirectory()
        self.addCleanup(tmp.cleanup)
        app, errors = self.launch(PROGRAM, TMPDIR=tmp.name)
        self.speech.wait(W["first"], 0, timeout=30)  # the first field has the focus

        # Two groups, started: the focus goes to the copy box.
        self.press("alt+g", W["groups"])
        self.keys("ctrl+a")
        self.type("2")
        self.press(W["start"], W["copy"])
        self.assertTrue([f for _, _, files in os.walk(tmp.name) for f in files if f.endswith(".wav")])
        self.type("KMKMK")
        # The check: the result's sentence is spoken, whatever has the focus.
        said, took = self.press(W["check"], W["right"] + r"; [^']*")
        print(f"result spoken {took:.2f} s after {W['check']}: {said.group(0)}", file=sys.stderr)
        self.assertRegex(said.group(0), r"^" + W["right"] + "; " + W["rest"] + r"\.? *$")
        spoken = [text for _, text in self.speech.utterances()]
        self.assertEqual(sum(bool(re.search(W["right"], s)) for s in spoken), 1, spoken)

        self.keys("ctrl+q")
        status = app.wait(timeout=20)
        errors.seek(0)
        self.assertEqual(status, 0, errors.read()[-20000:])


if __name__ == "__main__":
    screen_reader_test.main()
