"""tikora-gen under band conditions, measured from the files it writes: the
signal-to-noise ratio from the samples, the fading depth from the envelope,
the second station's frequency and level from spectra, the hand's spread
from measured element lengths; and a decoder that copies through them."""

import math
import os
import subprocess
import tempfile
import unittest
import wave

import numpy as np

from band_decode import decode, envelope

GEN = os.environ.get("TIKORA_GEN", "tikora-gen")
TONE_HZ = 750 * 6.282 / (2 * math.pi)  # the default tone as the engine keys it


def dot(cpm=35, rate=11025):
    return math.floor((5.25 / cpm) * rate)


def near(mask, reach):
    """True within `reach` samples of a True of `mask`."""
    sums = np.concatenate(([0], np.cumsum(mask)))
    idx = np.arange(len(mask))
    return (sums[np.clip(idx + reach + 1, 0, len(mask))] - sums[np.clip(idx - reach, 0, None)]) > 0


def run_bounds(mask):
    """(start, end) of every run of True."""
    edges = np.flatnonzero(np.diff(np.concatenate(([0], mask.astype(np.int8), [0]))))
    return edges[0::2], edges[1::2]


def tone_runs(samples):
    """Start and length of every tone run: samples that are not 0, a sample
    or two of a sine that rounds to 0 counted as tone."""
    starts, ends = run_bounds(near(samples != 0, 2))
    return starts + 2, ends - starts - 4


def spectrum(x, frame):
    """Mean power per bin of Hann-windowed frames, and the bins' frequencies
    for a rate of 1 (multiply by the rate)."""
    frames = x[: len(x) // frame * frame].reshape(-1, frame) * np.hanning(frame)
    return (np.abs(np.fft.rfft(frames, axis=1)) ** 2).mean(axis=0), np.fft.rfftfreq(frame)


class BandTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)

    def keyed(self, *args, name="x.wav"):
        out = subprocess.run([GEN, *args, "--out", name], cwd=self.dir.name,
                             capture_output=True, text=True, timeout=120)
        self.assertEqual(out.returncode, 0, out.stderr)
        with wave.open(os.path.join(self.dir.name, name)) as w:
            rate = w.getframerate()
            data = np.frombuffer(w.readframes(w.getnframes()), dtype="<i2").astype(np.float64)
        return out.stdout.rstrip("\n"), data, rate

    def test_signal_to_noise_ratio_measured_from_the_samples(self):
        """Tone power while keyed against the noise power in 500 Hz around
        the tone, both from the noisy file; where the tone is keyed comes
        from the same seed's file without noise."""
        _, clean, rate = self.keyed("--seed", "31", name="clean.wav")
        steady = ~near(clean == 0, 150)  # inside elements, away from the ramps
        silent = ~near(clean != 0, 300)  # away from any element
        for snr in (20, 6, 0):
            with self.subTest(snr=snr):
                _, noisy, _ = self.keyed("--seed", "31", "--snr", str(snr))
                self.assertEqual(len(noisy), len(clean))
                noise_power = np.mean(noisy[silent] ** 2)
                tone_power = np.mean(noisy[steady] ** 2) - noise_power
                # the share of the noise within 250 Hz of the tone, from
                # frames of silence
                starts, ends = run_bounds(silent)
                frame = 2048
                quiet = np.concatenate([noisy[a:a + (b - a) // frame * frame]
                                        for a, b in zip(starts, ends) if b - a >= frame])
                power, freqs = spectrum(quiet, frame)
                tone_power_spectrum, _ = spectrum(noisy[steady], frame)
                tone_hz = freqs[np.argmax(tone_power_spectrum)] * rate
                self.assertAlmostEqual(tone_hz, TONE_HZ, delta=rate / frame)
                band = np.abs(freqs * rate - tone_hz) <= 250
                share = 2 * power[band].sum() / (2 * power.sum() - power[0] - power[-1])
                measured = 10 * math.log10(tone_power / (share * noise_power))
                self.assertAlmostEqual(measured, snr, delta=0.5)
                # Gaussian as heard: the passband makes it so (a white
                # source of sums of two uniform values alone has kurtosis 2.4)
                heard = noisy[silent] - np.mean(noisy[silent])
                spread = np.mean(heard ** 2)
                self.assertAlmostEqual(np.mean(heard ** 4) / spread ** 2, 3, delta=0.15)
                self.assertAlmostEqual(np.mean(heard ** 3) / spread ** 1.5, 0, delta=0.1)

    def test_fading_depth_and_period_from_the_envelope(self):
        depth, period = 12, 4
        _, clean, rate = self.keyed("--seed", "5", name="clean.wav")
        _, faded, _ = self.keyed("--seed", "5", "--qsb", f"{depth},{period}")
        starts, lengths = tone_runs(clean)
        peaks = np.maximum.reduceat(np.abs(faded), starts)[: len(starts)]
        levels = 20 * np.log10(peaks / peaks.max())
        self.assertAlmostEqual(-levels.min(), depth, delta=0.5)
        # the swings: each passing of half the depth downwards
        below = levels < -depth / 2
        swings = np.count_nonzero(below[1:] & ~below[:-1])
        seconds = len(faded) / rate
        self.assertGreater(swings, 0.75 * seconds / period)
        self.assertLess(swings, 1.25 * seconds / period)
        # smoothly: from one element to the next the level moves no faster
        # than the steepest swing (the whole depth along half a cosine in
        # the shortest half, a quarter of the period)
        steepest = math.pi / 2 * depth / (period / 4)
        seconds_apart = (starts[1:] + lengths[1:] - starts[:-1]) / rate
        excess = np.abs(np.diff(levels)) - steepest * seconds_apart
        self.assertLess(excess.max(), 0.2)
        # without fading every element has the same peak
        flat = np.maximum.reduceat(np.abs(clean), starts)[: len(starts)]
        self.assertLess(20 * math.log10(flat.max() / flat.min()), 0.1)

    def test_second_station_frequency_and_level_from_spectra(self):
        _, clean, rate = self.keyed("--seed", "8", name="clean.wav")
        for offset, level in ((300, -10), (-400, 0)):
            with self.subTest(offset=offset, level=level):
                _, mixed, _ = self.keyed("--seed", "8", "--qrm", f"{offset},{level}")
                power, freqs = spectrum(mixed, 8192)
                hz = freqs * rate
                wanted = hz[np.argmax(power)]
                self.assertAlmostEqual(wanted, TONE_HZ, delta=2)
                other = np.where(np.abs(hz - wanted) > 100, power, 0)
                self.assertAlmostEqual(hz[np.argmax(other)], TONE_HZ + offset, delta=2)
                # its level: the peaks of the two envelopes, each through a
                # filter a dot long
                a = envelope(mixed, rate, TONE_HZ, 2 * dot()).max()
                b = envelope(mixed, rate, TONE_HZ + offset, 2 * dot()).max()
                self.assertAlmostEqual(20 * math.log10(b / a), level, delta=0.5)
                # it starts and stops: silences of more than ten of its dots
                other_env = envelope(mixed, rate, TONE_HZ + offset, 2 * dot())
                sounding = other_env > other_env.max() / 2
                starts, ends = run_bounds(~sounding)
                self.assertGreaterEqual(np.count_nonzero(ends - starts > 10 * dot()), 3)
                self.assertTrue(0.2 < sounding.mean() < 0.9, sounding.mean())
                # the wanted signal is still there, at the same places
                self.assertEqual(len(mixed), len(clean))

    def test_hand_timing_spread_from_element_lengths(self):
        unit = dot()

        def dots_and_dashes(percent):
            _, data, _ = self.keyed("--seed", "12", "--hand", str(percent))
            _, lengths = tone_runs(data)
            return lengths[lengths < 2 * unit], lengths[lengths >= 2 * unit]

        dots, dashes = dots_and_dashes(10)
        self.assertAlmostEqual(np.median(dashes) / np.median(dots), 3, delta=0.15)
        # each dot against the median of the dots around it (the drift out):
        # spread evenly within 10 %
        local = np.array([np.median(dots[max(0, k - 7):k + 8]) for k in range(len(dots))])
        spread = dots / local - 1
        self.assertAlmostEqual(spread.std(), 0.1 / math.sqrt(3), delta=0.01)
        # against the set dot: the spread and the drift of the speed (up to
        # 5 % either way), and beyond what the spread alone gives
        raw = dots / unit - 1
        self.assertGreaterEqual(raw.min(), 0.9 / 1.05 - 1 - 0.003)
        self.assertLessEqual(raw.max(), 1.1 / 0.95 - 1 + 0.003)
        self.assertGreater(np.abs(raw).max(), 0.11)
        # no spread: every dot alike
        steady, _ = dots_and_dashes(0)
        self.assertLess(steady.max() - steady.min(), 0.005 * unit)

    def test_decoder_copies_at_10_db_with_fading_and_hand_but_not_at_minus_10(self):
        for seed in ("3", "6"):
            with self.subTest(seed=seed):
                groups, data, rate = self.keyed("--seed", seed, "--snr", "10", "--qsb", "10,5",
                                                "--hand", "10")
                self.assertEqual(decode(data, rate, TONE_HZ, dot()), groups)
                groups, data, rate = self.keyed("--seed", seed, "--snr", "-10")
                copied = decode(data, rate, TONE_HZ, dot()).split()
                right = sum(a == b for a, b in zip(groups.split(), copied))
                self.assertLess(right, len(groups.split()) / 2)

    def test_same_seed_same_bytes_and_the_same_groups(self):
        plain, _, _ = self.keyed("--seed", "41", name="plain.wav")
        for args in (["--snr", "6"], ["--qsb", "20,2"], ["--qrm", "-250,3,60"], ["--hand", "25"],
                     ["--band", "buona"], ["--band", "media", "--rate", "44100"],
                     ["--band", "difficile", "--cpm", "90", "--effective-cpm", "40"]):
            with self.subTest(args=args):
                a, first, _ = self.keyed("--seed", "41", *args, name="a.wav")
                b, second, _ = self.keyed("--seed", "41", *args, name="b.wav")
                c, other, _ = self.keyed("--seed", "42", *args, name="c.wav")
                with open(os.path.join(self.dir.name, "a.wav"), "rb") as fa, \
                        open(os.path.join(self.dir.name, "b.wav"), "rb") as fb:
                    self.assertEqual(fa.read(), fb.read())
                self.assertEqual(a, plain)
                self.assertNotEqual(c, plain)
                self.assertFalse(len(first) == len(other) and np.array_equal(first, other))
                self.assertLessEqual(np.abs(first).max(), 32767)
                # the header tells the body's length as written
                with wave.open(os.path.join(self.dir.name, "a.wav")) as w:
                    self.assertEqual(os.path.getsize(os.path.join(self.dir.name, "a.wav")),
                                     44 + 2 * w.getnframes())

    def test_a_preset_gives_way_to_a_single_option(self):
        _, preset, _ = self.keyed("--seed", "9", "--band", "buona", name="p.wav")
        _, changed, _ = self.keyed("--seed", "9", "--band", "buona", "--snr", "40", name="q.wav")
        _, alone, _ = self.keyed("--seed", "9", "--snr", "40", "--qsb", "3,12", "--hand", "5",
                                 name="r.wav")
        self.assertEqual(len(preset), len(changed))
        self.assertTrue(np.array_equal(changed, alone))
        self.assertFalse(np.array_equal(preset, changed))


if __name__ == "__main__":
    unittest.main()
