"""A small CW decoder for the test suite: reads the tone and silence runs of
a keyed sample sequence and turns them back into text, with its own Morse
table, so that the program's table and timing are checked from the sound."""

import array
import sys
import wave

# International Morse code, written out independently of the program.
MORSE = {
    "A": ".-", "B": "-...", "C": "-.-.", "D": "-..", "E": ".", "F": "..-.", "G": "--.",
    "H": "....", "I": "..", "J": ".---", "K": "-.-", "L": ".-..", "M": "--", "N": "-.",
    "O": "---", "P": ".--.", "Q": "--.-", "R": ".-.", "S": "...", "T": "-", "U": "..-",
    "V": "...-", "W": ".--", "X": "-..-", "Y": "-.--", "Z": "--..", "0": "-----",
    "1": ".----", "2": "..---", "3": "...--", "4": "....-", "5": ".....", "6": "-....",
    "7": "--...", "8": "---..", "9": "----.",
}
CODES = {code: char for char, code in MORSE.items()}

# The punctuation of International Morse code (ITU-R M.1677-1) and the common
# prosigns, keyed as one character each.
SIGNS = {
    ".": ".-.-.-", ",": "--..--", ":": "---...", "?": "..--..", "'": ".----.",
    "-": "-....-", "/": "-..-.", "(": "-.--.", ")": "-.--.-", '"': ".-..-.",
    "=": "-...-", "+": ".-.-.", "@": ".--.-.", "×": "-..-",
    "<AR>": ".-.-.", "<SK>": "...-.-", "<BT>": "-...-", "<KN>": "-.--.",
    "<BK>": "-...-.-", "<SN>": "...-.", "<CT>": "-.-.-",
}
ALL = {**MORSE, **SIGNS}
# Back from the sound: where two signs share a code, the first one written
# above (X before ×, + before <AR>, = before <BT>, ( before <KN>).
SIGN_CODES = {}
for _char, _code in ALL.items():
    SIGN_CODES.setdefault(_code, _char)


def tokens(text):
    """The characters of a written text, a prosign such as <AR> as one."""
    out, k = [], 0
    while k < len(text):
        if text[k] == "<" and text[k + 3:k + 4] == ">":
            out.append(text[k:k + 4])
            k += 4
        else:
            out.append(text[k])
            k += 1
    return out


def as_heard(text):
    """A written text as the decoder gives it back from its sound."""
    return "".join(c if c == " " else SIGN_CODES[ALL[c]] for c in tokens(text))


def runs(samples, unit):
    """(is_tone, length) runs. Inside a tone a sine may round to zero for a
    sample or two; silences shorter than half a unit are taken as tone."""
    raw = []
    for s in samples:
        tone = s != 0
        if raw and raw[-1][0] == tone:
            raw[-1][1] += 1
        else:
            raw.append([tone, 1])
    merged = []
    for tone, length in raw:
        if not tone and length < unit / 2:
            tone = True
        if merged and merged[-1][0] == tone:
            merged[-1][1] += length
        else:
            merged.append([tone, length])
    return [(t, n) for t, n in merged]


def decode(samples, unit, codes=CODES):
    """The text keyed in `samples` with a dot of `unit` samples: characters,
    and one space after every group, as the program prints them. Raises
    ValueError on a run that is no Morse element or gap."""
    text, code = "", ""
    for tone, length in runs(samples, unit):
        units = length / unit
        if tone:
            if abs(units - 1) < 0.1:
                code += "."
            elif abs(units - 3) < 0.1:
                code += "-"
            else:
                raise ValueError(f"tone of {units:.2f} units")
            continue
        if abs(units - 1) < 0.1:
            continue
        if code not in codes:
            raise ValueError(f"unknown code {code!r}")
        text += codes[code]
        code = ""
        if abs(units - 7) < 0.1:
            text += " "
        elif abs(units - 3) >= 0.1:
            raise ValueError(f"silence of {units:.2f} units")
    if code:
        raise ValueError("the sound ends inside a character")
    return text


def read_wav(path):
    """The 16-bit samples of a mono WAV file and its sample rate."""
    with wave.open(path) as w:
        rate = w.getframerate()
        data = array.array("h", w.readframes(w.getnframes()))
    if sys.byteorder == "big":
        data.byteswap()
    return data, rate
