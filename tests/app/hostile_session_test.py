"""The real tikora program on a virtual X display, in hostile working folders
and ended by termination signals, checked from outside: what it leaves in
the folder and around it, and that it never hangs."""

import os
import signal
import stat
import subprocess
import tempfile
import time
import unittest

from user_session_test import TIKORA, Display, Driver, finished_wav, main, wait_for

VICTIM_TEXT = b"40\r\n10\r\n600\r\n3\r\n 44100 \r\n 30000 \r\n"
# The fields as the tests leave them before the program ends.
SAVED = b"60\r\n1\r\n750\r\n5\r\n 11025 \r\n 20000 \r\n"
LEFTOVER = "DrupoSetup.txt.Ab12Cd"  # a temporary of a save that was killed
NOT_A_LEFTOVER = "DrupoSetup.txt.Ab12C"


def make_hostile(kind, path):
    """Puts the hostile thing at `path`; False when this machine cannot."""
    if kind == "link_to_a_victim":
        os.symlink("../precious.txt", path)
    elif kind == "dangling_link":
        os.symlink("../elsewhere.txt", path)
    elif kind == "fifo":
        os.mkfifo(path)
    elif kind == "directory":
        os.mkdir(path)
    elif kind == "device":  # the same device as /dev/zero
        try:
            os.mknod(path, 0o666 | stat.S_IFCHR, os.makedev(1, 5))
        except OSError:
            return False
    elif kind == "link_to_dev_zero":
        os.symlink("/dev/zero", path)
    return True


KINDS = ("link_to_a_victim", "dangling_link", "fifo", "directory", "device", "link_to_dev_zero")


def describe(path):
    """What an entry is: its type, and its target when it is a link."""
    mode = os.lstat(path).st_mode
    return stat.S_IFMT(mode), os.readlink(path) if stat.S_ISLNK(mode) else None


class HostileSessionTest(Driver, unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.display = Display()

    @classmethod
    def tearDownClass(cls):
        cls.display.close()

    def setUp(self):
        self.app = None

    def fresh_folder(self):
        """A new working folder, with precious data beside it."""
        self.top = tempfile.TemporaryDirectory()
        self.addCleanup(self.top.cleanup)
        self.addCleanup(self.stop)  # before the folder goes
        self.work = os.path.join(self.top.name, "work")
        os.mkdir(self.work)
        self.victim = os.path.join(self.top.name, "precious.txt")
        with open(self.victim, "wb") as f:
            f.write(VICTIM_TEXT)
        home = os.path.join(self.top.name, "home")
        runtime = os.path.join(self.top.name, "runtime")
        os.mkdir(home)
        os.mkdir(runtime, 0o700)
        self.env = dict(self.display.env, HOME=home, XDG_RUNTIME_DIR=runtime)

    # --- the program ----------------------------------------------------------
    def type(self, text):
        self.x("type", "--delay", "50", text)
        time.sleep(0.2)

    def main_window(self):
        return wait_for(lambda: self.x("search", "--onlyvisible", "--name", "^Tikora$").split(),
                        what="the main window")[0]

    def start(self):
        def default_signals():  # whatever the test runner ignores
            for number in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
                signal.signal(number, signal.SIG_DFL)

        self.stop()
        app = subprocess.Popen([TIKORA], cwd=self.work, env=self.env, preexec_fn=default_signals,
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        self.app = app
        self.x("windowactivate", "--sync", self.main_window())
        time.sleep(0.2)
        return app

    def stop(self):
        """Kills the program a failed case left running, so that it does not
        get the next case's input."""
        app, self.app = self.app, None
        if app is None:
            return
        if app.poll() is None:
            app.kill()
            app.wait()
        app.stderr.close()

    def set_fields(self):
        """Speed 60 and one group; the focus starts in the speed field."""
        self.keys("ctrl+a")
        self.type("60")
        self.keys("Tab", "ctrl+a")
        self.type("1")

    def ended(self, app):
        """Waits for the program's end; its exit status must be 0."""
        try:
            code = app.wait(timeout=20)
        except subprocess.TimeoutExpired:
            self.fail("the program did not end: it hangs")
        self.assertEqual(code, 0, app.stderr.read())

    # --- files --------------------------------------------------------------
    def path(self, name):
        return os.path.join(self.work, name)

    def finished_wav(self):
        return finished_wav(self.path("drupo.wav"))

    def saved(self):
        with open(self.path("DrupoSetup.txt"), "rb") as f:
            return f.read()

    def check_untouched(self, name, before):
        self.assertEqual(describe(self.path(name)), before)
        with open(self.victim, "rb") as f:
            self.assertEqual(f.read(), VICTIM_TEXT, "the victim was written")
        self.assertFalse(os.path.lexists(os.path.join(self.top.name, "elsewhere.txt")))

    # --- tests --------------------------------------------------------------
    def in_hostile_folders(self, name, after_generating, after_the_end):
        """Each hostile kind of `name`: start, set the fields, generate, exit."""
        for kind in KINDS:
            with self.subTest(kind=kind):
                self.fresh_folder()
                if not make_hostile(kind, self.path(name)):
                    self.skipTest(f"cannot make a {kind} here")
                before = describe(self.path(name))
                app = self.start()  # the window comes up: the start does not wait
                self.set_fields()
                self.keys("alt+g")
                after_generating()
                self.keys("alt+e")
                self.ended(app)
                after_the_end()
                self.check_untouched(name, before)

    def test_hostile_exercise_file(self):
        def refused():  # at once: nothing waits on the file
            time.sleep(0.5)

        self.in_hostile_folders("drupo.wav", refused,
                                lambda: self.assertEqual(self.saved(), SAVED))

    def test_hostile_settings_file(self):
        def first_start_rate():  # nothing was read through a link
            wav = wait_for(self.finished_wav, what="the exercise")
            self.assertEqual(int.from_bytes(wav[24:28], "little"), 11025)

        self.in_hostile_folders("DrupoSetup.txt", first_start_rate,
                                lambda: self.assertFalse(os.path.lexists(self.path("drupo.wav"))))

    def test_termination_signals_run_the_exit_sequence(self):
        for number in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
            with self.subTest(signal=number.name):
                self.fresh_folder()
                for name in (LEFTOVER, NOT_A_LEFTOVER):
                    with open(self.path(name), "wb") as f:
                        f.write(b"35\r\n")
                app = self.start()
                self.set_fields()
                self.keys("alt+g")
                wait_for(self.finished_wav, what="the exercise")
                app.send_signal(number)
                self.ended(app)
                self.assertEqual(self.saved(), SAVED)
                self.assertFalse(os.path.lexists(self.path("drupo.wav")))
                self.assertEqual(sorted(os.listdir(self.work)),
                                 ["DrupoSetup.txt", NOT_A_LEFTOVER])

    def test_a_signal_during_a_long_generation_waits_for_its_end(self):
        self.fresh_folder()
        app = self.start()
        self.keys("ctrl+a")
        self.type("20")
        self.keys("Tab", "ctrl+a")
        self.type("100")
        self.keys("alt+g")  # 100 groups at 20 cpm: tens of megabytes
        wait_for(lambda: os.path.exists(self.path("drupo.wav")), what="the exercise to begin")
        app.send_signal(signal.SIGTERM)
        self.ended(app)
        self.assertEqual(self.saved(), b"20\r\n100\r\n750\r\n5\r\n 11025 \r\n 20000 \r\n")
        self.assertFalse(os.path.lexists(self.path("drupo.wav")))

    def test_a_signal_during_a_dialog_box_ends_the_run_too(self):
        self.fresh_folder()
        app = self.start()
        self.set_fields()
        self.keys("alt+g")
        wait_for(self.finished_wav, what="the exercise")
        self.keys("alt+i", "a")
        wait_for(lambda: self.x("search", "--onlyvisible", "--name",
                                "^Informazioni su Tikora$").split(), what="the About dialog")
        self.keys("alt+s")  # its message box, in a loop of its own
        wait_for(lambda: len(self.x("search", "--onlyvisible", "--name", "^Tikora$").split()) > 1,
                 what="the message box")
        app.send_signal(signal.SIGTERM)
        self.ended(app)
        self.assertEqual(self.saved(), SAVED)
        self.assertFalse(os.path.lexists(self.path("drupo.wav")))


if __name__ == "__main__":
    main()
