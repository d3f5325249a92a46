"""A CW decoder for band conditions, as a listener with a narrow filter
would copy: the tone is mixed down to zero, smoothed over a fraction of a
dot (a filter a few tens of Hz wide), and its envelope is cut into tone and
silence against a threshold that follows the signal's level, so that fading
does not lose it. Elements and gaps are told apart by their lengths relative
to the dot, with the wide margins a hand's timing needs."""

import numpy as np

from morse_decode import CODES


def envelope(samples, rate, tone_hz, unit):
    """The tone's amplitude around `tone_hz`, sample by sample."""
    x = np.asarray(samples, dtype=np.float64)
    n = np.arange(len(x))
    mixed = x * np.exp(-2j * np.pi * tone_hz / rate * n)
    width = max(1, int(unit / 2))  # half a dot: about 2 / dot seconds wide
    sums = np.concatenate(([0], np.cumsum(mixed)))
    ends = np.clip(n + (width + 1) // 2, 0, len(x))
    starts = np.clip(ends - width, 0, None)
    return 2 * np.abs((sums[ends] - sums[starts]) / width)


def keyed(env, unit):
    """True where the tone sounds: above half of the strongest envelope within
    two and a half dots either side (a peak follower quick enough for a fade),
    and in any case well above the noise (three times the envelope that a
    fifth of the samples stay below, which is noise alone)."""
    span = int(2.5 * unit)
    peaks = np.empty_like(env)
    step = max(1, span // 4)
    for start in range(0, len(env), step):
        lo, hi = max(0, start - span), min(len(env), start + span)
        peaks[start:start + step] = env[lo:hi].max()
    floor = 3 * np.percentile(env, 20)
    on = env > np.maximum(peaks / 2, floor)
    # Hysteresis: a tone goes on sounding down to a third of the peak.
    held = env > np.maximum(peaks / 3, floor)
    state = np.where(on, 1, np.where(held, -1, 0))  # -1: as the sample before
    state[0] = max(state[0], 0)
    last = np.maximum.accumulate(np.where(state >= 0, np.arange(len(state)), 0))
    return state[last] == 1


def runs(flags):
    """(is_tone, length) runs of a boolean sequence."""
    edges = np.flatnonzero(np.diff(flags.astype(np.int8))) + 1
    bounds = np.concatenate(([0], edges, [len(flags)]))
    return [(bool(flags[a]), int(b - a)) for a, b in zip(bounds[:-1], bounds[1:])]


def cleaned(rs, unit):
    """Runs shorter than a third of a dot (a crackle, a dip of the noise)
    taken as part of the run before them."""
    out = []
    for tone, length in rs:
        if length < unit / 3 and out:
            tone = out[-1][0]
        if out and out[-1][0] == tone:
            out[-1] = (tone, out[-1][1] + length)
        else:
            out.append((tone, length))
    return out


def decode(samples, rate, tone_hz, unit):
    """The groups keyed in `samples` around `tone_hz` with a dot of about
    `unit` samples, each group followed by a space."""
    flags = keyed(envelope(samples, rate, tone_hz, unit), unit)
    text, code = "", ""
    for tone, length in cleaned(runs(flags), unit):
        units = length / unit
        if tone:
            code += "." if units < 2 else "-"
            continue
        if units < 2:
            continue
        if code:
            text += CODES.get(code, "?")
            code = ""
            if units >= 5:
                text += " "
    if code:
        text += CODES.get(code, "?") + " "
    return text
