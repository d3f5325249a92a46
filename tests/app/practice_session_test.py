"""The real tikora-allenamento on a virtual X display with a window manager,
driven by synthetic keys: exercises started, copies typed and checked, and
what the program left behind (the history, the results it could not store,
its settings, its temporary folders) checked from outside. No checked
exercise may be missing at the end: not with a data folder that is a file,
not with a history held by another program until the window has closed; and
no copy typed is lost, whether the window manager closes the window or the
system ends the run."""

import csv
import os
import signal
import sqlite3
import subprocess
import tempfile
import time
import unittest

from user_session_test import Display, Driver, main, wait_for

PROGRAM = os.environ.get("TIKORA_ALLENAMENTO", "tikora-allenamento")

# The window's language (TIKORA_TEST_LANGUAGE: it, the default, or en): its
# title, access keys and the question at closing as the learner meets them.
SAID = {
    "it": {"window": "Tikora Allenamento", "start": "alt+i", "check": "alt+v", "close": "Chiudi"},
    "en": {"window": "Tikora Practice", "start": "alt+t", "check": "alt+c", "close": "Close"},
}[os.environ.get("TIKORA_TEST_LANGUAGE", "it")]
WINDOW = "^" + SAID["window"] + "$"


class PracticeSessionTest(Driver, unittest.TestCase):
    def setUp(self):
        self.display = Display()
        self.addCleanup(self.display.close)
        top = tempfile.TemporaryDirectory()
        self.addCleanup(top.cleanup)
        self.top = top.name
        for name in ("home", "data", "config", "runtime", "tmp", "work"):
            os.mkdir(os.path.join(self.top, name), 0o700)
        self.env = dict(self.display.env, HOME=self.folder("home"),
                        XDG_DATA_HOME=self.folder("data"), XDG_CONFIG_HOME=self.folder("config"),
                        XDG_RUNTIME_DIR=self.folder("runtime"), TMPDIR=self.folder("tmp"))

    def folder(self, name):
        return os.path.join(self.top, name)

    def data(self, name=""):
        return os.path.join(self.folder("data"), "tikora-allenamento", name)

    def history(self):
        path = self.data("storia.sqlite")
        if not os.path.exists(path):
            return []
        with sqlite3.connect(f"file:{path}?mode=ro", uri=True) as db:
            return db.execute("SELECT set_kind, koch_lesson, groups_set, sent, correct, "
                              "substituted, dropped, extra, group_count FROM sessions").fetchall()

    def exercise_folders(self):
        return sorted(d for d in os.listdir(self.folder("tmp")) if d.startswith("tikora-allenamento-"))

    def start(self):
        """The program, with its window active; returns the process."""
        before = set(self.x("search", "--onlyvisible", "--name", WINDOW).split())
        app = subprocess.Popen([PROGRAM], cwd=self.folder("work"), env=self.env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        self.addCleanup(lambda: app.poll() is None and app.kill())
        wid = wait_for(lambda: [w for w in self.x("search", "--onlyvisible", "--name",
                                                  WINDOW).split()
                                if w not in before], what="the window")[-1]
        self.x("windowactivate", "--sync", wid)
        time.sleep(0.5)
        return app

    def end(self, app):
        self.keys("ctrl+q")
        self.assertEqual(app.wait(timeout=30), 0, app.stderr.read())

    def exercise(self, copy="KMKMK mkmkm", groups="3"):
        """Koch lesson 2 (K and M), started and checked from the keyboard."""
        self.keys("alt+g", "ctrl+a")
        self.x("type", "--delay", "50", groups)
        before = self.waves_written()
        self.keys(SAID["start"])
        wait_for(lambda: self.waves_written() not in (before, set()), what="the exercise")
        # The focus is in the copy box: the copy, then check.
        self.x("type", "--delay", "50", copy)
        self.keys(SAID["check"])
        time.sleep(0.5)

    def waves(self):
        return [os.path.join(d, f) for d, _, files in os.walk(self.folder("tmp"))
                for f in files if f.endswith(".wav")]

    def waves_written(self):
        """Each exercise file with the time it was last written."""
        written = set()
        for path in self.waves():
            try:
                written.add((path, os.stat(path).st_mtime_ns))
            except FileNotFoundError:
                pass
        return written

    def test_start_copy_check_and_store(self):
        app = self.start()
        self.exercise()
        self.assertEqual(len(self.waves()), 1)
        rows = wait_for(self.history, what="the stored exercise")
        self.assertEqual(len(rows), 1)
        kind, lesson, groups, sent, correct, substituted, dropped, extra, group_count = rows[0]
        self.assertEqual((kind, lesson, groups, sent, group_count), ("koch", 2, 3, 15, 3))
        self.assertEqual(correct + substituted + dropped, sent)
        self.assertGreaterEqual(dropped, 5)  # a whole group was not copied

        # Ctrl+Q ends it: the settings are kept, the exercise's folder removed,
        # nothing was written where it was started.
        self.end(app)
        conf = os.path.join(self.folder("config"), "tikora", "tikora-allenamento.conf")
        with open(conf, encoding="utf-8") as f:
            self.assertIn("gruppi=3", f.read())
        self.assertEqual(os.listdir(self.folder("work")), [])
        self.assertEqual(os.listdir(self.folder("tmp")), [])

    def test_a_data_folder_that_is_a_file(self):
        # Where the program's data folder should be there is a file: nothing
        # can be stored, so closing offers the export, which keeps them all.
        with open(self.data().rstrip("/"), "w", encoding="utf-8") as f:
            f.write("non una cartella\n")
        app = self.start()
        self.exercise()
        self.exercise("KMKMK KMKMK KMKMK")
        self.keys("ctrl+q")
        time.sleep(1)
        self.assertIsNone(app.poll(), "closed without a word about the results")
        # Enter: "Esporta in CSV…"; the file dialog takes a path.
        self.keys("Return")
        time.sleep(1)
        exported = os.path.join(self.folder("home"), "esportati.csv")
        self.keys("ctrl+a")
        self.x("type", "--delay", "30", exported)
        self.keys("Return")
        self.assertEqual(app.wait(timeout=30), 0, app.stderr.read())
        with open(exported, encoding="utf-8", newline="") as f:
            rows = list(csv.reader(f))
        self.assertEqual(len(rows), 3, rows)  # the header and both exercises
        with open(self.data().rstrip("/"), encoding="utf-8") as f:
            self.assertEqual(f.read(), "non una cartella\n")
        self.assertEqual([p for p in os.listdir(self.folder("data"))], ["tikora-allenamento"])

    def test_a_history_held_until_the_window_has_closed(self):
        # A first run makes the history; another program then holds it while
        # two exercises are checked and the window closes, and lets go
        # before the next start, which adds both.
        app = self.start()
        self.exercise()
        wait_for(self.history, what="the first exercise")
        holder = sqlite3.connect(self.data("storia.sqlite"), isolation_level=None)
        holder.execute("BEGIN EXCLUSIVE")
        self.exercise("KMKMK")
        self.exercise("MMMMM KKKKK")
        time.sleep(2.5)  # the history's wait for the holder runs out
        self.end(app)
        self.assertTrue(os.path.exists(self.data("risultati-in-attesa.txt")))
        holder.rollback()
        holder.close()
        self.assertEqual(len(self.history()), 1)

        app = self.start()
        self.assertEqual(len(self.history()), 3)
        self.assertFalse(os.path.exists(self.data("risultati-in-attesa.txt")))
        self.end(app)
        app = self.start()
        self.end(app)
        self.assertEqual(len(self.history()), 3)

    def conf(self):
        path = os.path.join(self.folder("config"), "tikora", "tikora-allenamento.conf")
        with open(path, encoding="utf-8") as f:
            return f.read()

    def test_an_unchecked_copy_is_asked_about_or_kept(self):
        app = self.start()
        self.keys("alt+g", "ctrl+a")
        self.x("type", "--delay", "50", "3")
        before = self.waves_written()
        self.keys(SAID["start"])
        wait_for(lambda: self.waves_written() not in (before, set()), what="the exercise")
        self.x("type", "--delay", "50", "KMKMK")
        # Alt+F4, the window manager's close: the question first; Escape (No)
        # keeps the window.
        self.keys("alt+F4")
        wait_for(lambda: self.x("search", "--onlyvisible", "--name", SAID["close"]).split(),
                 what="the question")
        self.assertIsNone(app.poll(), "closed without a question")
        self.keys("Escape")
        time.sleep(0.5)
        self.assertIsNone(app.poll(), "No closed the window")
        # The system ends the run: nothing is asked, the copy is kept with its
        # exercise, and the next run checks it.
        app.send_signal(signal.SIGTERM)
        self.assertEqual(app.wait(timeout=30), 0, app.stderr.read())
        app.stderr.close()
        self.assertIn("KMKMK", self.conf())
        self.assertEqual(self.history(), [])
        app = self.start()
        self.keys(SAID["check"])
        rows = wait_for(self.history, what="the copy kept, checked")
        self.assertEqual([(r[3], r[8]) for r in rows], [(15, 3)])
        self.end(app)
        self.assertNotIn("copiaInSospeso", self.conf())

    def test_leftovers_of_killed_runs_go_at_the_next_start(self):
        killed = self.start()
        self.exercise()
        left = self.exercise_folders()
        self.assertEqual(len(left), 1)
        killed.send_signal(signal.SIGKILL)
        killed.wait()
        self.assertEqual(self.exercise_folders(), left)

        running = self.start()
        wait_for(lambda: left[0] not in self.exercise_folders(), what="the leftover removed")
        mine = self.exercise_folders()
        self.assertEqual(len(mine), 1)
        # A second run at the same time leaves the first one's folder alone.
        second = self.start()
        wait_for(lambda: len(self.exercise_folders()) == 2, what="the second run's folder")
        self.assertIn(mine[0], self.exercise_folders())
        self.end(second)
        self.x("windowactivate", "--sync",
               self.x("search", "--onlyvisible", "--name", WINDOW).split()[-1])
        time.sleep(0.5)
        self.end(running)
        self.assertEqual(self.exercise_folders(), [])


if __name__ == "__main__":
    main()
