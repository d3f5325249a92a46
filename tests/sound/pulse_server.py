"""Private sound servers with one null sink "v": a PulseAudio daemon (with or
without its stream-restore module), or PipeWire with WirePlumber and its
PulseAudio service on a D-Bus session of their own; and a recorder of that
sink's monitor whose samples carry the monotonic time they arrived at."""

import os
import shutil
import subprocess
import tempfile
import sys
import threading
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from waiting import wait_for  # noqa: E402

NEEDED = ("pulseaudio", "pactl", "parecord")
NEEDED_PIPEWIRE = ("pipewire", "wireplumber", "pipewire-pulse", "dbus-daemon", "pactl", "parecord")


def missing_tools(needed=NEEDED):
    return [tool for tool in needed if shutil.which(tool) is None]


def needs(needed):
    """Skips a test class when a tool it needs is not installed."""
    missing = missing_tools(needed)
    return unittest.skipIf(missing, "missing: %s" % " ".join(missing))


class PulseServer:
    """Started with its own HOME and XDG_RUNTIME_DIR in a temporary folder, so
    that it works for root too (PulseAudio only warns there), and stopped by
    its pid. `env` points clients at it."""

    name = "PulseAudio"

    def __init__(self, running=True, stream_restore=False):
        self.stream_restore = stream_restore
        self.dir = tempfile.TemporaryDirectory(prefix="pulse-")
        home = os.path.join(self.dir.name, "home")
        runtime = os.path.join(self.dir.name, "run")
        os.mkdir(home)
        os.mkdir(runtime, 0o700)
        self.socket = os.path.join(runtime, "native")
        self.env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=runtime,
                        PULSE_SERVER="unix:" + self.socket)
        self.env.pop("DISPLAY", None)
        self.log = open(os.path.join(self.dir.name, "daemon.log"), "w+")
        self.daemon = None
        if running:
            self.start()

    def start(self):
        """Starts the daemon (again), on the same socket."""
        self.daemon = subprocess.Popen(
            ["pulseaudio", "--daemonize=no", "--system=false", "-n", "--exit-idle-time=-1",
             "--disallow-exit", "--use-pid-file=false", "--log-target=stderr",
             "--load=module-native-protocol-unix auth-anonymous=1 socket=" + self.socket,
             "--load=module-null-sink sink_name=v norewinds=1"]
            + (["--load=module-stream-restore"] if self.stream_restore else []),
            env=self.env, stdout=self.log, stderr=self.log)
        try:
            wait_for(lambda: self.daemon.poll() is not None or self.ready(), 30, "PulseAudio")
        except AssertionError:
            pass
        if self.daemon.poll() is not None or not self.ready():
            log = self.daemon_log()
            self.stop()
            raise RuntimeError("PulseAudio did not start:\n" + log)

    def ready(self):
        return subprocess.run(["pactl", "info"], env=self.env, capture_output=True).returncode == 0

    def daemon_log(self):
        self.log.seek(0)
        return self.log.read()

    def kill(self):
        """Ends the daemon by its pid, as a crash would."""
        if self.daemon and self.daemon.poll() is None:
            self.daemon.kill()
        if self.daemon:
            self.daemon.wait()

    def stop(self):
        if self.daemon and self.daemon.poll() is None:
            self.daemon.terminate()
            try:
                self.daemon.wait(10)
            except subprocess.TimeoutExpired:
                self.kill()
        self.log.close()
        self.dir.cleanup()


class PipeWireServer:
    """PipeWire, WirePlumber and pipewire-pulse with their own HOME,
    XDG_RUNTIME_DIR and D-Bus session (WirePlumber needs one), each stopped by
    its pid; WirePlumber keeps what it restores in the private home, so it
    lives as long as the object. `env` points clients at it."""

    name = "PipeWire"

    def __init__(self):
        self.dir = tempfile.TemporaryDirectory(prefix="pipewire-")
        home = os.path.join(self.dir.name, "home")
        runtime = os.path.join(self.dir.name, "run")
        os.mkdir(home)
        os.mkdir(runtime, 0o700)
        self.socket = os.path.join(runtime, "pulse", "native")
        self.log = open(os.path.join(self.dir.name, "daemons.log"), "w+")
        self.processes = []
        env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=runtime,
                   XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_STATE_HOME=os.path.join(home, ".local", "state"),
                   PULSE_SERVER="unix:" + self.socket)
        for name in ("DISPLAY", "PIPEWIRE_REMOTE", "PIPEWIRE_RUNTIME_DIR", "DBUS_SESSION_BUS_ADDRESS"):
            env.pop(name, None)
        try:
            read, write = os.pipe()
            bus = self._spawn(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                               "--address=unix:path=" + os.path.join(runtime, "bus"),
                               "--print-address=%d" % write], env, pass_fds=(write,))
            os.close(write)
            with os.fdopen(read) as f:
                address = f.readline().strip()
            if bus.poll() is not None or not address:
                raise RuntimeError("dbus-daemon did not start")
            env["DBUS_SESSION_BUS_ADDRESS"] = address
            self.env = env
            self._spawn(["pipewire"], env)
            wait_for(lambda: os.path.exists(os.path.join(runtime, "pipewire-0")), 30, "PipeWire")
            self._spawn(["wireplumber"], env)
            self._spawn(["pipewire-pulse"], env)
            wait_for(self.ready, 30, "pipewire-pulse")
            subprocess.run(["pactl", "load-module", "module-null-sink", "sink_name=v"], env=env,
                           check=True, capture_output=True)
            sinks = lambda: subprocess.run(["pactl", "list", "short", "sinks"], env=env,
                                           capture_output=True, text=True).stdout.split()
            wait_for(lambda: "v" in sinks(), 30, "the null sink")
            # The session manager may take a moment to accept a new default.
            wait_for(lambda: subprocess.run(["pactl", "set-default-sink", "v"], env=env,
                                            capture_output=True).returncode == 0,
                     30, "the null sink as the default")
        except (RuntimeError, AssertionError, subprocess.CalledProcessError) as e:
            log = self.daemon_log()
            self.stop()
            raise RuntimeError("PipeWire did not start: %s\n%s" % (e, log))

    def _spawn(self, args, env, pass_fds=()):
        process = subprocess.Popen(args, env=env, stdout=self.log, stderr=self.log,
                                   pass_fds=pass_fds)
        self.processes.append(process)
        return process

    def ready(self):
        return any(p.poll() is not None for p in self.processes) or subprocess.run(
            ["pactl", "info"], env=self.env, capture_output=True).returncode == 0

    def daemon_log(self):
        self.log.seek(0)
        return self.log.read()[-4000:]

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        self.log.close()
        self.dir.cleanup()


class Recorder:
    """Records v.monitor as 16-bit mono samples at `rate`. `start_time` is the
    monotonic time of the first sample: each chunk can only arrive after its
    last sample was played, so the earliest arrival fixes the clock."""

    CHUNK = 64  # samples per read: small, for a fine clock
    # The recorder's latency: about 50 ms, since shorter ones lose audio on PipeWire.

    def __init__(self, server, rate):
        self.rate = rate
        self.data = bytearray()
        self.offsets = []  # (arrival time - samples so far / rate) per chunk
        self.arrivals = []  # the arrival time of each chunk
        self.process = subprocess.Popen(
            ["parecord", "--raw", "--device=v.monitor", "--format=s16le", "--channels=1",
             "--rate=%d" % rate, "--latency-msec=50"],
            env=server.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.thread = threading.Thread(target=self._read, daemon=True)
        self.thread.start()

    def _read(self):
        while True:
            chunk = self.process.stdout.read1(2 * self.CHUNK)
            if not chunk:
                return
            now = time.monotonic()
            self.data += chunk
            self.offsets.append(now - len(self.data) / 2 / self.rate)
            self.arrivals.append(now)

    def stop(self):
        self.process.terminate()
        self.process.wait()
        self.thread.join()
        self.process.stdout.close()

    @property
    def start_time(self):
        return min(self.offsets)

    def start_time_between(self, begin, end):
        """The start time from the chunks that arrived between two monotonic times only: a
        null sink renders as far ahead of its clock as the lowest latency any of its clients
        asks for, so chunks that came while a stream asked for a long one (as the recorder
        alone does) may have come early."""
        return min(o for o, t in zip(self.offsets, self.arrivals) if begin <= t <= end)
