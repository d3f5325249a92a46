"""The real tikora program on a virtual X display with a window manager,
driven only by synthetic keyboard and mouse input, checked from outside."""

import array
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from waiting import wait_for  # noqa: E402

TIKORA = os.environ.get("TIKORA", "tikora")
NEEDED = ("Xvfb", "openbox", "xdotool", "xprop", "xwininfo")

# The main window's client area (below the menu bar) has its top-left corner
# here on the screen; controls are placed from it in pixels.
CLIENT = (153, 165)


class Display:
    """Xvfb and openbox on a free display number."""

    def __init__(self):
        read, write = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as f:
            self.name = ":" + f.readline().strip()
        self.env = dict(os.environ, DISPLAY=self.name)
        self.wm = subprocess.Popen(["openbox"], env=self.env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        wait_for(lambda: "_NET_SUPPORTING_WM_CHECK" in self.run("xprop", "-root"), what="openbox")

    def run(self, *args):
        return subprocess.run(args, env=self.env, capture_output=True, text=True).stdout

    def close(self):
        for p in (self.wm, self.xvfb):
            p.terminate()
            p.wait()


def finished_wav(path):
    """The exercise at `path` once its header holds its length, else None."""
    try:
        with open(path, "rb") as f:
            data = f.read()
    except OSError:
        return None
    if len(data) <= 44 or int.from_bytes(data[40:44], "little") != len(data) - 44:
        return None
    return data


class Driver:
    """Synthetic keyboard input on the test's display, `self.display`."""

    def x(self, *args):
        return self.display.run("xdotool", *args)

    def keys(self, *keys):
        for k in keys:
            self.x("key", "--delay", "50", k)
            time.sleep(0.2)


class UserSessionTest(Driver, unittest.TestCase):
    def setUp(self):
        self.display = Display()
        self.addCleanup(self.display.close)
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)

    # --- input and windows -------------------------------------------------
    def click(self, x, y):
        self.x("mousemove", str(x), str(y), "click", "1")
        time.sleep(0.3)

    def window(self, title):
        ids = wait_for(lambda: self.x("search", "--onlyvisible", "--name", f"^{title}$").split(),
                       what=f"window {title}")
        return ids[-1]

    def frame(self, wid):
        """The window's outer rectangle (frame included): left, top, width, height."""
        info = self.display.run("xwininfo", "-id", wid)
        field = lambda name: int(info.split(name + ":")[1].split()[0])
        left, top = field("Absolute upper-left X"), field("Absolute upper-left Y")
        width, height = field("Width"), field("Height")
        l, r, t, b = self.extents(wid)
        return left - l, top - t, width + l + r, height + t + b

    def extents(self, wid):
        """The frame's widths that the window manager reports: left, right, top, bottom."""
        extents = self.display.run("xprop", "-id", wid, "_NET_FRAME_EXTENTS")
        return tuple(int(v) for v in extents.split("=")[1].split(","))

    def click_close_box(self, wid):
        """Clicks the close box at the right end of a window's title bar."""
        left, top, width, _ = self.frame(wid)
        title = self.extents(wid)[2]
        self.click(left + width - title // 2 - 2, top + title // 2)

    def activate_main(self):
        self.x("windowactivate", "--sync", self.window("Tikora"))
        time.sleep(0.2)

    def start(self):
        app = subprocess.Popen([TIKORA], cwd=self.dir.name, env=self.display.env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        self.addCleanup(lambda: app.poll() is None and app.kill())
        self.activate_main()
        return app

    def visible(self, title):
        return self.x("search", "--onlyvisible", "--name", f"^{title}$").split()

    # --- files --------------------------------------------------------------
    def path(self, name):
        return os.path.join(self.dir.name, name)

    def finished_wav(self):
        return finished_wav(self.path("drupo.wav"))

    def test_a_whole_session(self):
        app = self.start()

        # generate with Alt+G and show the groups
        self.keys("alt+g")
        first = wait_for(self.finished_wav, what="the first exercise")
        self.assertEqual(int.from_bytes(first[24:28], "little"), 11025)
        self.click(CLIENT[0] + 136 + 68, CLIENT[1] + 72 + 16)  # "Visualizza gruppi"
        main, groups = self.frame(self.window("Tikora")), self.frame(self.window("Gruppi"))
        self.assertEqual(groups[0], main[0], "left edges aligned")
        self.assertEqual(groups[1], main[1] + main[3], "groups window right below the main one")

        # Setup: 44100 Hz, amplitude 30000, OK
        self.activate_main()
        self.keys("alt+i", "s")
        self.window("Setup")
        self.keys("Down", "Down", "Tab", "ctrl+a")
        self.x("type", "--delay", "50", "30000")
        self.keys("Tab", "space")
        wait_for(lambda: not self.visible("Setup"), what="the setup dialog to close")

        # generate again
        self.activate_main()
        os.remove(self.path("drupo.wav"))
        self.keys("alt+g")
        second = wait_for(self.finished_wav, what="the second exercise")
        self.assertEqual(int.from_bytes(second[24:28], "little"), 44100)
        self.assertEqual(int.from_bytes(second[28:32], "little"), 88200)
        samples = array.array("h", second[44:])
        if sys.byteorder == "big":
            samples.byteswap()
        self.assertLessEqual(max(samples), 30000)
        self.assertGreaterEqual(max(samples), 29990)

        # About, System Info, and its message box dismissed
        self.activate_main()
        self.keys("alt+i", "a")
        self.window("Informazioni su Tikora")
        self.keys("alt+s")
        box = self.window("Tikora")  # the message box is titled like the main window
        self.keys("Return")
        wait_for(lambda: box not in self.visible("Tikora"), what="the message box to close")

        # exit with Alt+E
        self.activate_main()
        self.keys("alt+e")
        self.assertEqual(app.wait(timeout=20), 0, app.stderr.read())
        self.assertFalse(os.path.exists(self.path("drupo.wav")))
        with open(self.path("DrupoSetup.txt"), "rb") as f:
            self.assertEqual(f.read(), b"35\r\n48\r\n750\r\n5\r\n 44100 \r\n 30000 \r\n")

    def test_groups_window_opens_below_the_main_window_at_every_creation(self):
        self.start()
        main = self.window("Tikora")
        start = self.frame(main)
        # each time: move the main window (or not), maybe have a generation
        # create the groups window hidden, open it with a click on
        # "Visualizza gruppi", check its frame, close it
        steps = [(0, 0, False), (0, 0, False), (40, 30, False), (-70, 12, True), (0, 0, False),
                 (25, -60, True), (90, 75, False), (0, 0, True)]
        for step, (dx, dy, generate) in enumerate(steps):
            with self.subTest(step=step, move=(dx, dy), generate=generate):
                if dx or dy:
                    before = self.frame(main)
                    self.x("windowmove", main, str(before[0] + dx), str(before[1] + dy))
                    wait_for(lambda: self.frame(main) != before, what="the main window to move")
                    time.sleep(0.3)
                place = self.frame(main)
                self.activate_main()
                if generate:
                    self.keys("alt+g")
                    wait_for(self.finished_wav, what="an exercise")
                    os.remove(self.path("drupo.wav"))
                self.click(CLIENT[0] + place[0] - start[0] + 136 + 68,
                           CLIENT[1] + place[1] - start[1] + 72 + 16)
                groups = self.window("Gruppi")
                at_once = self.frame(groups)
                time.sleep(0.5)
                settled = self.frame(groups)
                self.click_close_box(groups)
                wait_for(lambda: not self.visible("Gruppi"), what="the groups window to close")
                below = (place[0], place[1] + place[3])
                self.assertEqual(at_once[:2], below, "shown right below the main window")
                self.assertEqual(settled[:2], below, "and stays there")

    def test_focus_stays_on_the_clicked_button(self):
        app = self.start()
        trx = (CLIENT[0] + 136 + 68, CLIENT[1] + 24 + 16)  # "Genera & Tx"
        self.click(*trx)
        wait_for(self.finished_wav, what="the exercise")
        time.sleep(0.5)  # the queued Up presses
        os.remove(self.path("drupo.wav"))
        # a digit typed now goes nowhere (the focus is still on the button),
        # and Enter presses the button once more
        self.keys("9", "Return")
        wait_for(self.finished_wav, what="the exercise made by Enter")
        self.keys("alt+e")
        self.assertEqual(app.wait(timeout=20), 0, app.stderr.read())
        with open(self.path("DrupoSetup.txt"), "rb") as f:
            self.assertEqual(f.read().split(b"\r\n")[:4], [b"35", b"48", b"750", b"5"])

    def test_about_window_shows_no_icon(self):
        self.start()
        self.keys("alt+i", "a")
        about = self.window("Informazioni su Tikora")
        # openbox draws its own generic icon on a window that has none, so the
        # window carries an icon without a single visible pixel
        pixels = self.icon(about)
        self.assertTrue(pixels)
        self.assertTrue(all(p >> 24 == 0 for p in pixels), "a transparent icon")
        self.assertTrue(any(p >> 24 for p in self.icon(self.window("Tikora"))),
                        "the main window's icon is visible")

    def icon(self, wid):
        """The pixels (ARGB) of every picture of a window's _NET_WM_ICON."""
        text = self.display.run("xprop", "-id", wid, "-notype", "32c", "_NET_WM_ICON")
        self.assertIn("=", text, "the window has an icon property")
        values = [int(v) for v in text.split("=")[1].replace("\n", " ").split(",")]
        pixels = []
        while values:
            width, height = values[0], values[1]
            pixels += values[2:2 + width * height]
            values = values[2 + width * height:]
        return pixels


def main(needed=NEEDED, also_missing=()):
    """Runs the tests of the calling script, or skips them (exit 77) when a
    tool they need is missing: one of `needed` not on the path, or anything
    the caller found missing itself."""
    missing = [t for t in needed if shutil.which(t) is None] + list(also_missing)
    if missing:
        print("SKIP: not installed: " + ", ".join(missing))
        sys.exit(77)
    unittest.main(module="__main__")


if __name__ == "__main__":
    main()
