"""The real tikora-allenamento on a virtual X display with a window manager,
driven by synthetic keys: an exercise started, a copy typed and checked, and
what the program left behind (the history, its settings) checked from
outside."""

import os
import sqlite3
import subprocess
import tempfile
import time
import unittest

from user_session_test import Display, Driver, main, wait_for

PROGRAM = os.environ.get("TIKORA_ALLENAMENTO", "tikora-allenamento")


class PracticeSessionTest(Driver, unittest.TestCase):
    def setUp(self):
        self.display = Display()
        self.addCleanup(self.display.close)
        top = tempfile.TemporaryDirectory()
        self.addCleanup(top.cleanup)
        self.top = top.name
        for name in ("home", "data", "config", "runtime", "tmp", "work"):
            os.mkdir(os.path.join(self.top, name), 0o700)

    def folder(self, name):
        return os.path.join(self.top, name)

    def history(self):
        path = os.path.join(self.folder("data"), "tikora-allenamento", "storia.sqlite")
        if not os.path.exists(path):
            return []
        with sqlite3.connect(f"file:{path}?mode=ro", uri=True) as db:
            return db.execute("SELECT set_kind, koch_lesson, groups_set, sent, correct, "
                              "substituted, dropped, extra, group_count FROM sessions").fetchall()

    def test_start_copy_check_and_store(self):
        env = dict(self.display.env, HOME=self.folder("home"), XDG_DATA_HOME=self.folder("data"),
                   XDG_CONFIG_HOME=self.folder("config"), XDG_RUNTIME_DIR=self.folder("runtime"),
                   TMPDIR=self.folder("tmp"))
        app = subprocess.Popen([PROGRAM], cwd=self.folder("work"), env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        self.addCleanup(lambda: app.poll() is None and app.kill())
        wid = wait_for(lambda: self.x("search", "--onlyvisible", "--name",
                                      "^Tikora Allenamento$").split(), what="the window")[-1]
        self.x("windowactivate", "--sync", wid)
        time.sleep(0.5)

        # Three groups of Koch lesson 2 (K and M), started from the keyboard.
        self.keys("alt+g", "ctrl+a")
        self.x("type", "--delay", "50", "3")
        self.keys("alt+i")
        exercise = wait_for(lambda: [os.path.join(d, f) for d, _, files in os.walk(self.folder("tmp"))
                                     for f in files if f.endswith(".wav")], what="the exercise")
        self.assertEqual(len(exercise), 1)

        # The focus is in the copy box: two groups of three, then check.
        self.x("type", "--delay", "50", "KMKMK mkmkm")
        self.keys("alt+v")
        rows = wait_for(self.history, what="the stored exercise")
        self.assertEqual(len(rows), 1)
        kind, lesson, groups, sent, correct, substituted, dropped, extra, group_count = rows[0]
        self.assertEqual((kind, lesson, groups, sent, group_count), ("koch", 2, 3, 15, 3))
        self.assertEqual(correct + substituted + dropped, sent)
        self.assertGreaterEqual(dropped, 5)  # a whole group was not copied

        # Ctrl+Q ends it: the settings are kept, the exercise's folder removed,
        # nothing was written where it was started.
        self.keys("ctrl+q")
        self.assertEqual(app.wait(timeout=20), 0, app.stderr.read())
        conf = os.path.join(self.folder("config"), "tikora", "tikora-allenamento.conf")
        with open(conf, encoding="utf-8") as f:
            self.assertIn("gruppi=3", f.read())
        self.assertEqual(os.listdir(self.folder("work")), [])
        self.assertEqual(os.listdir(self.folder("tmp")), [])


if __name__ == "__main__":
    main()
