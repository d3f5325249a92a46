"""A small CW decoder for the test suite: reads the tone and silence runs of
a keyed sample sequence and turns them back into text, with its own Morse
table, so that the program's table and timing are checked from the sound."""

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


def decode(samples, unit):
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
        if code not in CODES:
            raise ValueError(f"unknown code {code!r}")
        text += CODES[code]
        code = ""
        if abs(units - 7) < 0.1:
            text += " "
        elif abs(units - 3) >= 0.1:
            raise ValueError(f"silence of {units:.2f} units")
    if code:
        raise ValueError("the sound ends inside a character")
    return text
