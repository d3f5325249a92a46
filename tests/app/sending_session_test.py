"""The sending page of the real tikora-allenamento on a virtual X display
with a window manager, keyed with real key events: Space (the straight key)
and the two Ctrl keys (the paddles) are pressed and released through XTest
in the rhythm of a text, and the X server stamps each event, auto-repeat
included. What the page read is checked where the program keeps it: the
sending stored in the history."""

import os
import re
import sqlite3
import subprocess
import practice_session_test
from user_session_test import main, wait_for
from xtest import XTest

MORSE = {"P": ".--.", "A": ".-", "R": ".-.", "I": "..", "S": "...", "K": "-.-", "M": "--"}


def keying(text, key, unit_s):
    """The presses and releases of `key` that key `text`: (seconds, key, down)."""
    edges, now = [], 0.0
    for word_index, word in enumerate(text.split(" ")):
        now += 4 * unit_s if word_index else 0
        for c in word:
            for i, element in enumerate(MORSE[c]):
                now += unit_s if i else 0
                edges.append((now, key, True))
                now += unit_s if element == "." else 3 * unit_s
                edges.append((now, key, False))
            now += 3 * unit_s
    return edges


class SendingSessionTest(practice_session_test.PracticeSessionTest):
    # The exercise page's own tests stay in their own run.
    test_start_copy_check_and_store = None
    test_a_data_folder_that_is_a_file = None
    test_a_history_held_until_the_window_has_closed = None
    test_leftovers_of_killed_runs_go_at_the_next_start = None

    def setUp(self):
        super().setUp()
        # Xvfb's own keymap leaves the right Ctrl key without a symbol; a PC
        # keyboard's layout has one.
        keymap = subprocess.run(["xkbcomp", "-xkb", self.display.name, "-"], env=self.display.env,
                                capture_output=True, text=True, check=True).stdout
        if "Control_R" not in keymap:
            keymap = re.sub(r"(key <LCTL> \{[^}]*\};)",
                            r"\1\n    key <RCTL> { [ Control_R ] };\n"
                            r"    modifier_map Control { <RCTL> };", keymap, count=1)
            subprocess.run(["xkbcomp", "-", self.display.name], input=keymap, text=True,
                           env=self.display.env, capture_output=True, check=True)

    def sendings(self):
        path = self.data("storia.sqlite")
        if not os.path.exists(path):
            return []
        with sqlite3.connect(f"file:{path}?mode=ro", uri=True) as db:
            try:
                return db.execute("SELECT decoded, wpm, dash_to_dot FROM sending_sessions "
                                  "ORDER BY id").fetchall()
            except sqlite3.OperationalError:  # no table yet
                return []

    def test_real_key_events_are_read_and_stored(self):
        app = self.start()
        # The sending page, and its key area.
        self.keys("alt+m", "alt+q")

        # The straight key: Space, at 8 words per minute (150 ms a unit: a busy
        # machine's delays stay well inside a hand's tolerance).
        xtest = XTest(self.display.name)
        self.addCleanup(xtest.close)
        xtest.play(keying("PARIS KM", "space", 0.15))
        self.keys("Return")
        rows = wait_for(self.sendings, what="the stored sending")
        self.assertEqual(rows[0][0], "PARIS KM", rows)
        self.assertAlmostEqual(rows[0][1], 8, delta=1.5)
        self.assertAlmostEqual(rows[0][2], 3, delta=0.4)

        # Paddles in mode A at the keyer's 60 characters a minute (87.5 ms):
        # the dash paddle (Right Ctrl) held through two dashes is an M; a tap
        # on the dot paddle (Left Ctrl) an E.
        self.keys("alt+u", "Down", "Down", "Down", "alt+q")
        xtest.play([(0, "Control_R", True), (0.5, "Control_R", False),
                    (0.9, "Control_L", True), (0.95, "Control_L", False)])
        self.keys("Return")
        rows = wait_for(lambda: self.sendings()[1:], what="the second sending")
        self.assertEqual(rows[0][0], "ME", rows)

        # Space held past the X server's auto-repeat delay is one long tone,
        # a T: the repeated presses the server makes of it are left out.
        self.keys("alt+u", "Up", "Up", "Up", "alt+q")
        xtest.play([(0, "space", True), (1.5, "space", False)])
        self.keys("Return")
        rows = wait_for(lambda: self.sendings()[2:], what="the third sending")
        self.assertEqual(rows[0][0], "T", rows)
        self.end(app)


if __name__ == "__main__":
    main()
