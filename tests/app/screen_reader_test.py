"""What a blind user hears: the real tikora program under the Orca screen
reader, driven only from the keyboard, checked against what Orca speaks.

Everything runs in a world of its own: a virtual X display with a window
manager, a private D-Bus session with the AT-SPI buses and registry, and Orca
with a temporary home and preferences. Orca has no speech server here (there
is no audio), but it still writes every utterance to its debug output as a
"SPEECH OUTPUT: '...'" line; that output goes to a terminal so that it comes
line by line, as it is spoken.

Run with the system Python (/usr/bin/python3), which has pyatspi.
"""

import importlib.util
import json
import os
import pty
import re
import subprocess
import sys
import tempfile
import threading
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from waiting import wait_for  # noqa: E402

import user_session_test  # noqa: E402

TIKORA = os.environ.get("TIKORA", "tikora")
NEEDED = ("Xvfb", "openbox", "xdotool", "xprop", "dbus-daemon", "orca")
LIBEXEC = "/usr/libexec"
BUS_LAUNCHER = os.path.join(LIBEXEC, "at-spi-bus-launcher")
REGISTRY = os.path.join(LIBEXEC, "at-spi2-registryd")
# A copy of Orca's whole debug output, left behind for reading after a run.
LOG = os.path.abspath(os.environ.get("ORCA_LOG", "orca-debug.log"))
# Orca allows one instance per user; concurrent runs of this test take turns.
LOCK = os.path.join(tempfile.gettempdir(), "tikora-screen-reader-test.lock")

GROUP = r"[A-Z]{5}|[0-9]{5}"
SPELLED = r"[A-Z](?: [A-Z]){4}|[0-9](?: [0-9]){4}"  # a group as it is read
# What the program says, in the language the test runs it in
# (TIKORA_TEST_LANGUAGE: it, the default, or en); Orca's own words stay English.
SAID = {
    "it": dict(speed="Velocit", wrong_speed="Stato: velocità errata", ready="Stato: pronto",
               of="di", waiting="In attesa dell'uscita audio", playing="In riproduzione",
               paused="In pausa", player="Lettore dell'esercizio", show="Visualizza gruppi",
               show_described=r"Visualizza gruppi push button\. Mostra i gruppi", groups="gruppi",
               groups_window="Gruppi", about=r"Informazioni su Tikora dialog.*Versione 1\.0\.0"),
    "en": dict(speed="Speed", wrong_speed="Status: wrong speed", ready="Status: ready", of="of",
               waiting="Waiting for the sound output", playing="Playing", paused="Paused",
               player="Exercise player", show="Show groups",
               show_described=r"Show groups push button\. Shows the groups", groups="groups",
               groups_window="Groups", about=r"About Tikora dialog.*Version 1\.0\.0"),
}
LANGUAGE = os.environ.get("TIKORA_TEST_LANGUAGE", "it")
LOCALE = {"it": "it_IT.UTF-8", "en": "en_US.UTF-8"}[LANGUAGE]
W = SAID[LANGUAGE]
CLOCK = r"(\d+):(\d\d) " + W["of"] + r" (\d+):(\d\d)"
STATES = "|".join(W[k] for k in ("waiting", "playing", "paused"))
PLAYER_STATE = W["player"] + r".*(?:" + STATES + ")"


class Speech:
    """Orca's debug output, read from a terminal as it is written."""

    # "SPEECH OUTPUT: 'text'", then maybe a voice and the voice's settings.
    LINE = re.compile(r"SPEECH OUTPUT: '(.*)' ?(?:voice=\w+)?(?:\{.*)?$")

    def __init__(self, master, copy):
        self.lines = []  # (arrival time, line)
        self.lock = threading.Lock()
        self.copy = copy
        self.thread = threading.Thread(target=self._read, args=(master,), daemon=True)
        self.thread.start()

    def _read(self, master):
        pending = b""
        while True:
            try:
                chunk = os.read(master, 65536)
            except OSError:
                break
            if not chunk:
                break
            pending += chunk
            *whole, pending = pending.split(b"\n")
            now = time.monotonic()
            with self.lock:
                for raw in whole:
                    line = raw.decode("utf-8", "replace").rstrip("\r")
                    self.lines.append((now, line))
                    self.copy.write(line + "\n")
        self.copy.flush()

    def mark(self):
        with self.lock:
            return len(self.lines)

    def log(self, since=0):
        with self.lock:
            return [line for _, line in self.lines[since:]]

    def utterances(self, since=0):
        """(arrival time, text) of everything spoken since the mark."""
        with self.lock:
            found = [(t, self.LINE.search(line)) for t, line in self.lines[since:]]
        return [(t, m.group(1)) for t, m in found if m]

    def wait(self, pattern, since, timeout=20.0):
        """Waits until what was spoken since the mark, utterances joined by
        spaces, matches; the time of the utterance that completed the match,
        and the match."""
        rx = re.compile(pattern)

        def find():
            joined = ""
            for t, text in self.utterances(since):
                joined += text + " "
                m = rx.search(joined)
                if m:
                    return t, m
            return None

        try:
            return wait_for(find, timeout, f"Orca to say /{pattern}/")
        except AssertionError:
            said = "\n  ".join(text for _, text in self.utterances(since))
            raise AssertionError(f"Orca did not say /{pattern}/; it said:\n  {said}") from None


class Desktop:
    """Xvfb, openbox, a D-Bus session with AT-SPI, and Orca, in a temporary home."""

    def __init__(self, root):
        self.procs = []
        self.root = root
        home = os.path.join(root, "home")
        runtime = os.path.join(root, "run")
        prefs = os.path.join(root, "orca")
        for d in (home, runtime, prefs):
            os.makedirs(d, mode=0o700)

        read, write = os.pipe()
        self.start(["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24",
                    "-nolisten", "tcp"], pass_fds=(write,))
        os.close(write)
        with os.fdopen(read) as f:
            display = ":" + f.readline().strip()
        self.env = {k: v for k, v in os.environ.items()
                    if not k.startswith(("DBUS_", "AT_SPI", "XDG_", "QT_", "WAYLAND"))}
        self.env.update(DISPLAY=display, HOME=home, XDG_RUNTIME_DIR=runtime,
                        XDG_CONFIG_HOME=os.path.join(home, ".config"),
                        XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                        XDG_CACHE_HOME=os.path.join(home, ".cache"),
                        GSETTINGS_BACKEND="memory", LANG="C.UTF-8", LC_ALL="C.UTF-8",
                        NO_AT_BRIDGE="0", PULSE_SERVER="unix:/nonexistent/pulse")

        bus = self.start(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                         stdout=subprocess.PIPE)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().decode().strip()
        bus.stdout.close()
        self.start(["openbox"])
        wait_for(lambda: "_NET_SUPPORTING_WM_CHECK" in self.run("xprop", "-root"),
                 what="openbox")
        self.start([BUS_LAUNCHER, "--launch-immediately"])
        wait_for(lambda: "AT_SPI_BUS" in self.run("xprop", "-root", "AT_SPI_BUS")
                 and "not found" not in self.run("xprop", "-root", "AT_SPI_BUS"),
                 what="the accessibility bus")
        self.start([REGISTRY])

        # No speech server (nothing to hear on); no braille, no sounds.
        with open(os.path.join(prefs, "user-settings.conf"), "w") as f:
            json.dump({"general": {"speechServerFactory": "", "enableBraille": False,
                                   "enableSound": False, "firstStart": False},
                       "profiles": {"default": {"profile": ["Default", "default"],
                                                "pronunciations": {}, "keybindings": {}}},
                       "pronunciations": {}, "keybindings": {}}, f)
        # The terminal stays open here too, so that reading never sees its end
        # before Orca has opened it.
        master, self.terminal = pty.openpty()
        self.speech = Speech(master, open(LOG, "w"))
        self.orca = self.start(["orca", "-u", prefs, "--debug-file", os.ttyname(self.terminal)])

    def start(self, args, **kwargs):
        kwargs.setdefault("stdout", subprocess.DEVNULL)
        kwargs.setdefault("stderr", subprocess.DEVNULL)
        p = subprocess.Popen(args, env=getattr(self, "env", None), **kwargs)
        self.procs.append(p)
        return p

    def run(self, *args):
        return subprocess.run(args, env=self.env, capture_output=True, text=True).stdout

    def close(self):
        for p in reversed(self.procs):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()
        os.close(self.terminal)
        self.speech.thread.join(timeout=10)


class ScreenReaderTest(unittest.TestCase):
    def setUp(self):
        lock = open(LOCK, "w")
        self.addCleanup(lock.close)
        import fcntl
        fcntl.flock(lock, fcntl.LOCK_EX)
        self.root = tempfile.TemporaryDirectory(prefix="tikora-orca-")
        self.addCleanup(self.root.cleanup)
        self.desktop = Desktop(self.root.name)
        self.addCleanup(self.desktop.close)
        self.speech = self.desktop.speech
        self.speech.wait(r"Screen reader on", 0, timeout=60)
        print(f"Orca's debug output: {LOG}", file=sys.stderr)

    # --- input ----------------------------------------------------------------
    def key(self, chord):
        """Presses a key or a chord ("alt+g") as fingers do: the modifiers go
        down first and up last, and are held for a moment. (xdotool's own
        chords let Alt up before G, and all within a millisecond: with Orca
        listening, Qt then sees the menu bar's Alt+I popup closed at once.)"""
        *modifiers, key = chord.split("+")
        for m in modifiers:
            self.desktop.run("xdotool", "keydown", m)
        if modifiers:
            time.sleep(0.2)
        pressed = time.monotonic()
        self.desktop.run("xdotool", "key", key)
        if modifiers:
            time.sleep(0.2)
        for m in reversed(modifiers):
            self.desktop.run("xdotool", "keyup", m)
        return pressed

    def keys(self, *keys):
        for k in keys:
            self.key(k)
            time.sleep(0.25)

    def type(self, text):
        self.desktop.run("xdotool", "type", "--delay", "30", text)
        time.sleep(0.2)

    def press(self, key, pattern, timeout=20.0):
        """Presses one key; what Orca says for it, matched, and how long after
        the key went down it was said."""
        mark = self.speech.mark()
        pressed = self.key(key)
        t, m = self.speech.wait(pattern, mark, timeout)
        return m, t - pressed

    # --- the program from outside, through AT-SPI -------------------------------
    def accessible(self, role, name=None, name_pattern=None):
        os.environ.update({k: self.desktop.env[k] for k in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS")})
        import pyatspi

        def find():
            for app in pyatspi.Registry.getDesktop(0):
                if app is None or app.name != "tikora":
                    continue
                found = pyatspi.findDescendant(
                    app, lambda o: o is not None and o.getRoleName() == role
                    and (name is None or o.name == name)
                    and (name_pattern is None or re.fullmatch(name_pattern, o.name or "")))
                if found:
                    return found
            return None

        return wait_for(find, what=f"a {role} in tikora")

    # --- the program under test ---------------------------------------------------
    def launch(self, program, **env):
        """Starts `program` in an empty folder of its own, seen by Orca, with
        `env` added to its environment; returns it and its standard error."""
        work = tempfile.TemporaryDirectory()
        self.addCleanup(work.cleanup)
        # The program runs under the locale of a desktop in its language
        # (Orca keeps C.UTF-8 and its English words).
        env = dict(self.desktop.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                   LANGUAGE=LANGUAGE if LANGUAGE != "it" else "", LANG=LOCALE, LC_ALL=LOCALE,
                   **env)
        # Under the sanitizers, leaks are not checked here: Qt 6.4 hands each
        # key event to the screen reader and keeps a copy until it answers,
        # and the copy of one whose answer times out (Orca is slow to answer
        # under load) is never freed. The other tests check the leaks.
        if "ASAN_OPTIONS" in env:
            env["ASAN_OPTIONS"] += ":detect_leaks=0"
        errors = open(os.path.join(work.name, "stderr"), "w+")
        self.addCleanup(errors.close)
        app = subprocess.Popen([program], cwd=work.name, env=env,
                               stdout=subprocess.DEVNULL, stderr=errors)
        self.addCleanup(lambda: app.poll() is None and app.kill())
        return app, errors

    def test_what_orca_says(self):
        app, errors = self.launch(TIKORA)
        self.speech.wait(W["speed"], 0, timeout=30)  # the main window, focus on the speed

        # A refused speed: the status is spoken at once, whatever has the focus.
        self.keys("ctrl+a")
        self.type("10")
        _, took = self.press("alt+g", W["wrong_speed"])
        print(f"status spoken {took:.2f} s after the G of Alt+G", file=sys.stderr)
        self.keys("ctrl+a")
        self.type("35")
        self.press("alt+g", W["ready"])

        # The player strip: its name, role and state when it takes the focus.
        self.keys("Tab", "Tab", "Tab", "Tab", "Tab")  # speed, groups, frequency, rise, Genera, Esci
        said, _ = self.press("Tab", PLAYER_STATE)
        self.assertIn("slider", said.string)
        self.assertRegex(said.string, CLOCK)

        # Space plays and pauses, each time saying which.
        # (There is no sound server here: playing, it waits for an output.)
        first, _ = self.press("space", STATES)
        second, _ = self.press("space", STATES)
        self.assertEqual({first.group(0), second.group(0)}, {W["waiting"], W["paused"]})
        if second.group(0) != W["paused"]:
            self.press("space", W["paused"])

        # Left and Right say the position; paused, they move it by 5 seconds.
        seconds = lambda m, at: int(m.group(at)) * 60 + int(m.group(at + 1))
        ahead, _ = self.press("Right", CLOCK)
        back, _ = self.press("Left", CLOCK)
        self.assertEqual(seconds(ahead, 1) - seconds(back, 1), 5)
        self.assertEqual(ahead.group(3, 4), back.group(3, 4))

        # Up and Down say the volume.
        down, _ = self.press("Down", r"Volume (\d+)%")
        up, _ = self.press("Up", r"Volume (\d+)%")
        self.assertEqual(int(up.group(1)) - int(down.group(1)), 10)

        # The position is a value in seconds that an assistive tool can set.
        strip = self.accessible("slider", name=W["player"])
        value = strip.queryValue()
        self.assertGreater(value.maximumValue, 60)
        value.currentValue = 42.0
        wait_for(lambda: abs(strip.queryValue().currentValue - 42.0) < 1.0, what="a seek")
        self.assertIn("0:42 " + W["of"], strip.description)

        # The groups window reads the groups when it opens, and again on demand.
        self.press("Tab", W["show"])
        reading = r"48 %s\.(?: (?:%s)\.){48}" % (W["groups"], SPELLED)
        opened, _ = self.press("space", W["groups_window"] + r" dialog.*?" + reading)
        groups = re.search(reading, opened.group(0)).group(0)
        self.assertEqual(len(re.findall(reading, opened.string)), 1, "read once")
        label = self.accessible("paragraph", name_pattern=r"(?:(?:%s) ){48}" % GROUP)
        spelled = [g.replace(" ", "") for g in re.findall(SPELLED, groups)]
        self.assertEqual(spelled, label.name.split())
        again, _ = self.press("space", reading)  # read again on demand
        self.assertEqual(again.group(0), groups)
        again, _ = self.press("Return", reading)
        self.assertEqual(again.group(0), groups)

        # Each window is introduced with its caption and role.
        self.press("alt+F4", W["show_described"])
        time.sleep(1)  # the window manager settles the focus back on the main window
        self.press("alt+i", r"Setup")
        self.press("s", r"Setup dialog")
        self.press("alt+F4", W["show_described"])
        time.sleep(1)
        self.press("alt+i", r"Setup")
        self.press("a", W["about"])
        self.keys("Escape")

        # Each status change was spoken once; and our events broke nothing in Orca.
        spoken = [text for _, text in self.speech.utterances()]
        self.assertEqual(sum(W["wrong_speed"] in s for s in spoken), 1, spoken)
        self.assertEqual(sum(W["ready"] in s for s in spoken), 1, spoken)
        log = "\n".join(self.speech.log())
        self.assertNotIn("Traceback", log)
        self.assertNotIn("bad content sent to speak()", log)

        self.keys("alt+e")
        status = app.wait(timeout=20)
        errors.seek(0)
        self.assertEqual(status, 0, errors.read()[-20000:])


def main():
    """Runs the tests of the calling script, or skips them (exit 77) when a
    tool they need is missing."""
    missing = [p for p in (BUS_LAUNCHER, REGISTRY) if not os.path.exists(p)]
    if importlib.util.find_spec("pyatspi") is None:  # imported once the buses run
        missing.append("pyatspi (python3-pyatspi)")
    user_session_test.main(NEEDED, missing)


if __name__ == "__main__":
    main()
