"""tikora-gen in hostile folders and with hostile inputs: every failure
exits 1 with a message that names the file and the reason, every file that
was there before is byte for byte what it was, and nothing new is left. Text
options with line breaks still give a key that reads back as its groups.

Run through in_private_mounts.sh: a small tmpfs, a read-only bind and an
empty folder over espeak-ng's data are mounted in the test's own mount
namespace; without one those cases are skipped."""

import errno
import glob
import json
import os
import re
import shutil
import stat
import subprocess
import sys
import tempfile
import unittest

from system_reason import in_italian, system_reason

GEN = os.environ.get("TIKORA_GEN", "tikora-gen")
VERIFICA = os.environ.get("TIKORA_VERIFICA", "tikora-verifica")
PRIVATE = os.environ.get("TIKORA_PRIVATE_MOUNTS") == "1"
PAGE = os.sysconf("SC_PAGE_SIZE")

# A run that leaves x.wav and x.chiave.txt, and the run that should replace them.
BEFORE = ["--cpm", "200", "--groups", "3", "--seed", "1", "--out", "x.wav"]
AGAIN = ["--cpm", "200", "--groups", "30", "--seed", "2", "--out", "x.wav"]
NONE_WRITTEN = "; nessun file è stato scritto"
NONE_CHANGED = "; nessun file è stato cambiato"


def snapshot(folder):
    """Every entry of `folder`: its kind, mode and bytes (or link target)."""
    seen = {}
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        st = os.lstat(path)
        if stat.S_ISLNK(st.st_mode):
            seen[name] = ("link", os.readlink(path))
        elif stat.S_ISREG(st.st_mode):
            with open(path, "rb") as f:
                seen[name] = ("file", st.st_mode, f.read())
        else:
            seen[name] = ("other", stat.S_IFMT(st.st_mode), sorted(os.listdir(path))
                          if stat.S_ISDIR(st.st_mode) else None)
    return seen


def pages(path):
    return -(-os.path.getsize(path) // PAGE)


class GenFailureTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.dir, True)

    def path(self, name):
        return os.path.join(self.dir, name)

    def gen(self, *args, folder=None, program=GEN):
        return subprocess.run([program, *args], cwd=folder or self.dir, capture_output=True,
                              text=True, timeout=60, env=in_italian())

    def mount(self, *args):
        if not PRIVATE:
            self.skipTest("no mount namespace of its own")
        subprocess.run(["mount", *args], check=True, capture_output=True)
        self.addCleanup(subprocess.run, ["umount", args[-1]], capture_output=True)

    def small_folder(self, size_pages):
        folder = tempfile.mkdtemp(dir=self.dir)
        self.mount("-t", "tmpfs", "-o", f"size={size_pages * PAGE}", "none", folder)
        return folder

    def sizes(self, out):
        """The pages of the files before, and of the sound of the run again."""
        folder = tempfile.mkdtemp(dir=self.dir)
        self.assertEqual(self.gen(*BEFORE[:-1], out, folder=folder).returncode, 0)
        before = sum(pages(os.path.join(folder, name)) for name in os.listdir(folder))
        again = "y" + os.path.splitext(out)[1]
        self.assertEqual(self.gen(*AGAIN[:-1], again, folder=folder).returncode, 0)
        return before, pages(os.path.join(folder, again))

    # Each case makes the folder the run again meets, from the files of
    # BEFORE with the sound `out`, and returns it.

    def case_read_only_key(self, out):
        os.chmod(self.path("x.chiave.txt"), 0o444)
        return self.dir

    def case_read_only_exercise(self, out):
        os.chmod(self.path("x.wav"), 0o444)
        return self.dir

    def case_exercise_a_symlink(self, out):
        os.rename(self.path("x.wav"), self.path("other.wav"))
        os.symlink("other.wav", self.path("x.wav"))
        return self.dir

    def case_exercise_a_folder(self, out):
        os.remove(self.path("x.wav"))
        os.mkdir(self.path("x.wav"))
        with open(self.path("x.wav/inside.txt"), "w") as f:
            f.write("kept")
        return self.dir

    def case_exercise_locked(self, out):
        # Another program holds the writer's lock (a process of its own: this
        # one would lose its lock on reading the file for the snapshot).
        holder = subprocess.Popen(
            [sys.executable, "-c", "import fcntl, sys; f = open(sys.argv[1], 'r+b'); "
             "fcntl.lockf(f, fcntl.LOCK_EX); print('held', flush=True); sys.stdin.read()",
             self.path("x.wav")], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.addCleanup(holder.wait, 30)
        self.addCleanup(holder.stdin.close)
        self.addCleanup(holder.stdout.close)
        self.assertEqual(holder.stdout.readline(), "held\n")
        return self.dir

    def case_folder_read_only(self, out):
        folder = tempfile.mkdtemp(dir=self.dir)
        self.assertEqual(self.gen(*BEFORE[:-1], out, folder=folder).returncode, 0)
        self.mount("--bind", "-o", "ro", folder, folder)
        return folder

    def case_disk_full_at_the_sound(self, out):
        before, _ = self.sizes(out)
        folder = self.small_folder(before + 2)
        self.assertEqual(self.gen(*BEFORE[:-1], out, folder=folder).returncode, 0)
        return folder

    def case_disk_full_at_the_key(self, out):
        before, sound = self.sizes(out)
        folder = self.small_folder(before + sound)
        self.assertEqual(self.gen(*BEFORE[:-1], out, folder=folder).returncode, 0)
        return folder

    def case_voice_data_missing(self, out):
        empty = tempfile.mkdtemp(dir=self.dir)
        folders = glob.glob("/usr/lib/*/espeak-ng-data") + glob.glob("/usr/share/espeak-ng-data")
        if not folders:
            self.skipTest("espeak-ng's data is not installed")
        for data in folders:
            self.mount("--bind", empty, data)
        return self.dir

    def test_a_failed_run_leaves_every_file_as_it_was(self):
        def said(text):
            return lambda out: re.escape(text.replace("x.wav", out))

        reading = r"i suoi dati in «[^»]+» non si leggono \(%s\)" % re.escape(
            system_reason(errno.ENOENT))
        cases = [
            # case, extra arguments, outputs tried, what tikora-gen says (a pattern)
            ("read_only_key", [], ["x.wav"],
             said("«x.chiave.txt» è di sola lettura e non viene sostituito" + NONE_WRITTEN)),
            ("read_only_exercise", [], ["x.wav"],
             said("«x.wav» è di sola lettura e non viene sostituito" + NONE_WRITTEN)),
            ("exercise_a_symlink", [], ["x.wav"],
             said("«x.wav» è un collegamento simbolico: si scrive solo su un file normale"
                  + NONE_WRITTEN)),
            ("exercise_a_folder", [], ["x.wav"], said("«x.wav» è una cartella" + NONE_WRITTEN)),
            ("exercise_locked", [], ["x.wav"],
             said("«x.wav» è in scrittura da parte di un altro programma" + NONE_WRITTEN)),
            ("folder_read_only", [], ["x.wav"],
             said("impossibile scrivere «x.wav»: " + system_reason(errno.EROFS) + NONE_CHANGED)),
            ("disk_full_at_the_sound", [], ["x.wav", "x.mp3"],
             said("impossibile scrivere «x.wav»: " + system_reason(errno.ENOSPC) + NONE_CHANGED)),
            ("disk_full_at_the_key", [], ["x.wav"],
             said("impossibile scrivere «x.chiave.txt»: " + system_reason(errno.ENOSPC)
                  + NONE_CHANGED)),
            ("voice_data_missing", ["--speak", "1"], ["x.wav", "x.mp3"],
             lambda out: re.escape("la voce «it» di espeak-ng non può parlare: ") + reading
             + re.escape(NONE_WRITTEN)),
        ]
        for name, extra, outs, message in cases:
            for out in outs:
                with self.subTest(case=name, out=out):
                    self.run_case(name, out, extra, message(out))

    def run_case(self, name, out, extra, message):
        shutil.rmtree(self.dir, True)
        os.mkdir(self.dir)
        self.assertEqual(self.gen(*BEFORE[:-1], out).returncode, 0)
        try:
            folder = getattr(self, "case_" + name)(out)
            before = snapshot(folder)
            ran = self.gen(*AGAIN[:-1], out, *extra, folder=folder)
            self.assertEqual(ran.returncode, 1, ran.stderr)
            self.assertRegex(ran.stderr, "^tikora-gen: " + message + "\n$")
            self.assertEqual(ran.stdout, "")
            self.assertEqual(snapshot(folder), before)
        finally:
            self.doCleanups()
            self.addCleanup(shutil.rmtree, self.dir, True)

    def test_inputs_that_are_not_regular_files_are_refused_at_once(self):
        fifo = self.path("fifo")
        os.mkfifo(fifo)  # no writer: reading it would wait for ever
        with open(self.path("sent.txt"), "w") as f:
            f.write("KMKMK\n")
        huge = self.path("huge.txt")
        with open(huge, "wb") as f:
            f.truncate((64 << 20) + 1)  # a hole: no disk taken
        special = "non è un file normale (è una cartella, una FIFO o un dispositivo)"
        words = ["--material", "words", "--word-list"]
        cases = [
            (GEN, ["--text-file", "fifo"], f"tikora-gen: «fifo» {special}"),
            (GEN, ["--text-file", "/dev/zero"], f"tikora-gen: «/dev/zero» {special}"),
            (GEN, [*words, "fifo"], f"tikora-gen: l'elenco di parole «fifo» {special}"),
            (GEN, [*words, "/dev/zero"], f"tikora-gen: l'elenco di parole «/dev/zero» {special}"),
            (GEN, [*words, "huge.txt"], "tikora-gen: l'elenco di parole «huge.txt» supera i 64 MiB"),
            (VERIFICA, ["fifo", "sent.txt"], f"tikora-verifica: «fifo» {special}"),
            (VERIFICA, ["sent.txt", "fifo"], f"tikora-verifica: «fifo» {special}"),
            (VERIFICA, ["sent.txt", "/dev/zero"], f"tikora-verifica: «/dev/zero» {special}"),
        ]
        before = snapshot(self.dir)
        for program, args, message in cases:
            with self.subTest(args=args):
                ran = self.gen(*args, program=program)
                self.assertEqual((ran.returncode, ran.stderr, ran.stdout), (1, message + "\n", ""))
                self.assertEqual(snapshot(self.dir), before)

    def test_line_breaks_in_text_options_leave_the_key_whole(self):
        cases = [
            (["--chars", "KM\nR"], "x.wav", "x.chiave.txt"),
            (["--out", "x\n1.wav"], "x\n1.wav", "x\n1.chiave.txt"),
            (["--key", "k\n\n2.txt"], "x.wav", "k\n\n2.txt"),
            (["--out", "a\r.wav", "--key", "b\r\nc.txt"], "a\r.wav", "b\r\nc.txt"),
        ]
        for args, sound, key in cases:
            with self.subTest(args=args):
                for leftover in os.listdir(self.dir):
                    os.remove(self.path(leftover))
                ran = self.gen("--cpm", "200", "--groups", "8", "--out", "x.wav", *args)
                self.assertEqual(ran.returncode, 0, ran.stderr)
                self.assertEqual(sorted(os.listdir(self.dir)), sorted([sound, key]))
                with open(self.path("copy.txt"), "w") as f:
                    f.write(ran.stdout)
                with open(self.path(key), encoding="utf-8") as f:
                    lines = f.read().splitlines()
                # four '#' lines of the head, then the groups
                self.assertEqual([line.startswith("#") for line in lines],
                                 [True] * 4 + [False] * (len(lines) - 4), lines)
                checked = self.gen(key, "copy.txt", "--json", program=VERIFICA)
                self.assertEqual(checked.returncode, 0, checked.stderr)
                report = json.loads(checked.stdout)
                self.assertEqual((report["cer"], report["groups"], report["perfect_groups"]),
                                 (0, 8, 8))
