"""tikora-gen's compressed exports and answer keys from the outside: each
format read back through libsndfile (the sndfile_read helper), the lossless
one compared with the WAV file sample by sample, the lossy ones decoded by
ear, the key checked by tikora-verifica, and failed exports on a full or
read-only file system."""

import array
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
import wave

from morse_decode import decode
from test_tikora_gen import dot_samples, units

GEN = os.environ.get("TIKORA_GEN", "tikora-gen")
VERIFICA = os.environ.get("TIKORA_VERIFICA", "tikora-verifica")
READ = os.environ.get("SNDFILE_READ", "sndfile_read")

# extension, the rate the exercise is made at for a --rate, lossy: Opus at
# its own rate, MP3 at the rates of MPEG 1 and 2 (16000 Hz and up), which
# every player takes (11025 Hz is MPEG 2.5's)
FORMATS = [("flac", lambda rate: rate, False), ("ogg", lambda rate: rate, True),
           ("opus", lambda rate: 24000, True),
           ("mp3", lambda rate: 2 * rate if rate < 16000 else rate, True)]


def wav_samples(path):
    with wave.open(path) as w:
        data = array.array("h", w.readframes(w.getnframes()))
        rate = w.getframerate()
    if sys.byteorder == "big":
        data.byteswap()
    return data, rate


def keyed(samples, rate):
    """Tone or silence per sample from a lossy decoding, as 1000 or 0: tone
    while a sample above a third of the peak lies within the last
    millisecond, so that the decoder needs no exact zeros."""
    window = max(1, rate // 1000)
    threshold = max(abs(s) for s in samples) / 3
    out, last = [], -window
    for k, s in enumerate(samples):
        if abs(s) > threshold:
            last = k
        out.append(1000 if k - last < window else 0)
    return out


class ExportTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.dir, True)

    def path(self, name):
        return os.path.join(self.dir, name)

    def gen(self, *args):
        out = subprocess.run([GEN, *args], cwd=self.dir, capture_output=True, text=True,
                             timeout=300)
        self.assertEqual(out.returncode, 0, out.stderr)
        return out.stdout.rstrip("\n")

    def read(self, name):
        """(rate, channels, frames, title, comment) and the samples."""
        wav = self.path(name + ".decoded.wav")
        out = subprocess.run([READ, self.path(name), wav], capture_output=True, text=True,
                             timeout=120)
        self.assertEqual(out.returncode, 0, out.stderr)
        rate, channels, frames, title, comment = out.stdout.split("\n")[:5]
        samples, _ = wav_samples(wav)
        os.remove(wav)
        return (int(rate), int(channels), int(frames), title, comment), samples

    def test_each_format_has_the_rate_the_channel_the_length_and_the_tags(self):
        for ext, made_at, _ in FORMATS:
            for rate in (11025, 22050):
                with self.subTest(ext=ext, rate=rate):
                    groups = self.gen("--seed", "41", "--groups", "6", "--cpm", "60", "--rate",
                                      str(rate), "--koch", "9", "--out", "x." + ext)
                    (got_rate, channels, frames, title, comment), _ = self.read("x." + ext)
                    expected_rate = made_at(rate)
                    self.assertEqual(got_rate, expected_rate)
                    self.assertEqual(channels, 1)
                    expected = units(groups) * dot_samples(60, expected_rate)
                    self.assertLessEqual(abs(frames - expected), 1, (frames, expected))
                    # its own title: the day it was made and its lesson
                    self.assertRegex(title, r"^Tikora \d{4}-\d\d-\d\d: lezione 9, 6 gruppi a 60 "
                                            r"caratteri al minuto$")
                    # as written: an MP3's ID3 text in the ISO 8859-1 it declares
                    for part in ("velocità 60", "6 gruppi", "lezione Koch 9", "seme 41", "750 Hz"):
                        self.assertIn(part, comment)
                    if ext == "mp3" and shutil.which("file"):
                        kind = subprocess.run(["file", "-b", self.path("x.mp3")],
                                              capture_output=True, text=True).stdout
                        self.assertIn("layer III, v2, ", kind)
                        with open(self.path("x.mp3"), "rb") as f:
                            self.assertIn(b"velocit\xe0 60", f.read(4096))

    def test_band_conditions_are_named_in_the_tags_and_the_key(self):
        media = ["rumore a 10 dB S/N", "evanescenza di 8 dB ogni 8 s",
                 "interferenza a +400 Hz, -10 dB, 60 car/min", "manipolazione a mano 10 %"]
        for args, named, parts in ((["--band", "media"], "banda media", media),
                                   (["--snr", "6", "--qrm", "-300,-6,80"], "condizioni di banda",
                                    ["rumore a 6 dB S/N", "interferenza a -300 Hz, -6 dB, 80"]),
                                   ([], None, [])):
            with self.subTest(args=args):
                self.gen("--seed", "4", "--groups", "3", "--cpm", "60", *args, "--out", "b.flac")
                (_, _, _, title, comment), _ = self.read("b.flac")
                with open(self.path("b.chiave.txt"), encoding="utf-8") as f:
                    head = f.read().split("\n")[:2]
                if named is None:
                    for text in (title, comment, *head):
                        self.assertNotIn("condizioni", text)
                        self.assertNotIn("banda", text)
                    continue
                self.assertTrue(title.endswith(", " + named), title)
                self.assertIn(named + ": chiave di b.flac", head[0])
                for part in parts:
                    self.assertIn(part, comment)
                    self.assertIn(part, head[1])

    def test_flac_holds_the_samples_of_the_wav_of_the_same_seed(self):
        for args in (["--seed", "5"], ["--seed", "9", "--rate", "44100", "--cpm", "120",
                                       "--amp", "32767"]):
            with self.subTest(args=args):
                wav_groups = self.gen(*args, "--out", "a.wav")
                flac_groups = self.gen(*args, "--out", "a.flac")
                self.assertEqual(wav_groups, flac_groups)
                wav, rate = wav_samples(self.path("a.wav"))
                (flac_rate, _, _, _, _), flac = self.read("a.flac")
                self.assertEqual(flac_rate, rate)
                self.assertEqual(flac, wav)

    def test_lossy_files_decode_to_the_printed_groups(self):
        for ext, made_at, lossy in FORMATS:
            if not lossy:
                continue
            for quality in ("0", "3", "10"):
                with self.subTest(ext=ext, quality=quality):
                    groups = self.gen("--seed", "17", "--groups", "8", "--cpm", "50",
                                      "--quality", quality, "--out", "x." + ext)
                    (rate, _, _, _, _), samples = self.read("x." + ext)
                    self.assertEqual(rate, made_at(11025))
                    self.assertEqual(decode(keyed(samples, rate), dot_samples(50, rate)),
                                     groups)

    def test_lossy_files_are_small_and_quality_trades_size(self):
        # 48 groups at 35 cpm last about 7.6 minutes.
        for ext, _, lossy in FORMATS:
            if not lossy:
                continue
            with self.subTest(ext=ext):
                sizes = []
                for quality in ("0", "3", "10"):
                    self.gen("--seed", "3", "--quality", quality, "--out", "x." + ext)
                    sizes.append(os.path.getsize(self.path("x." + ext)))
                self.assertLess(sizes[1], 1_000_000)
                self.assertLess(sizes[0], sizes[1])
                self.assertLess(sizes[1], sizes[2])

    def test_the_key_checks_a_copy_with_tikora_verifica(self):
        for ext in ("wav", "mp3"):
            with self.subTest(ext=ext):
                groups = self.gen("--seed", "8", "--groups", "23", "--out", "lun." + ext)
                key = self.path("lun.chiave.txt")
                with open(key, encoding="utf-8") as f:
                    text = f.read()
                self.assertIn("seme 8", text)
                self.assertEqual(text.split("\n#")[0].startswith("#"), True)
                copy = self.path("copia.txt")
                for typed, errors in ((groups, 0), (groups.lower().replace(" ", "\n"), 0),
                                      ("X" + groups[1:], 1), (groups[6:], 5)):
                    with open(copy, "w", encoding="utf-8") as f:
                        f.write(typed)
                    out = subprocess.run([VERIFICA, key, copy, "--json"], capture_output=True,
                                         text=True, timeout=60)
                    self.assertEqual(out.returncode, 0, out.stderr)
                    report = json.loads(out.stdout)
                    self.assertEqual(report["sent"], 23 * 5)
                    self.assertEqual(report["groups"], 23)
                    errors_found = report["substituted"] + report["dropped"] + report["extra"]
                    self.assertEqual(errors_found, errors, typed)

    def test_key_may_be_named_and_the_out_folder_chooses_the_default(self):
        os.mkdir(self.path("sub"))
        self.gen("--seed", "2", "--groups", "2", "--out", "sub/x.y.ogg")
        self.assertTrue(os.path.exists(self.path("sub/x.y.chiave.txt")))
        self.gen("--seed", "2", "--groups", "2", "--out", "z.opus", "--key", "mia")
        self.assertTrue(os.path.exists(self.path("mia")))
        self.assertFalse(os.path.exists(self.path("z.chiave.txt")))

    def test_a_refused_quality_or_key_writes_nothing(self):
        # the key in the exercise's own file, by the same name or another
        for args in (["--quality", "11"], ["--quality", "-1"], ["--key", "nessuna/k.txt"],
                     ["--key", "x.mp3"], ["--key", "./sub/../x.mp3"]):
            with self.subTest(args=args):
                out = subprocess.run([GEN, *args, "--out", "x.mp3"], cwd=self.dir,
                                     capture_output=True, text=True, timeout=60)
                self.assertEqual(out.returncode, 1)
                self.assertEqual(os.listdir(self.dir), [])

    def in_private_tmpfs(self, mount_options, *args):
        """Runs tikora-gen in a tmpfs of its own mount namespace: exit status
        and what the folder holds afterwards."""
        script = ('mount -t tmpfs -o "$1" none "$2" || exit 99; cd "$2"; shift 2; '
                  '"$@" >/dev/null 2>&1; echo $?; ls -A')
        out = subprocess.run(["unshare", "-rm", "sh", "-c", script, "sh", mount_options,
                              self.dir, GEN, *args], capture_output=True, text=True,
                             timeout=300)
        if out.returncode == 99 or out.returncode != 0:
            self.skipTest("no private tmpfs here: " + out.stderr.strip())
        lines = out.stdout.split()
        return int(lines[0]), lines[1:]

    def test_a_failed_export_leaves_nothing_behind(self):
        if shutil.which("unshare") is None:
            self.skipTest("no unshare")
        for ext in ("flac", "ogg", "opus", "mp3", "wav"):
            for mount_options in ("size=48k", "size=512k", "ro"):
                with self.subTest(ext=ext, mount=mount_options):
                    status, left = self.in_private_tmpfs(mount_options, "--groups", "100",
                                                         "--cpm", "20", "--out", "x." + ext)
                    self.assertEqual(status, 1)
                    self.assertEqual(left, [])


if __name__ == "__main__":
    unittest.main()
