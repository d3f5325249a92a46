#!/usr/bin/env python3
"""Writes core/one_column.cpp: the characters that do not show as one
column of their own on a screen (controls, format characters such as the
zero-width and bidirectional ones, combining marks, private use, surrogates,
noncharacters, wide and full-width characters), from the Unicode data of
the Python that runs it. Run it from the repository's top folder."""

import sys
import unicodedata

SPECIAL_CATEGORIES = {"Cc", "Cf", "Cs", "Co", "Mn", "Me", "Mc", "Zl", "Zp"}


def special(c):
    ch = chr(c)
    if unicodedata.category(ch) in SPECIAL_CATEGORIES:
        return True
    if (c & 0xFFFE) == 0xFFFE or 0xFDD0 <= c <= 0xFDEF:
        return True  # noncharacters
    if unicodedata.east_asian_width(ch) in ("W", "F"):
        return True
    # Hangul vowels and final consonants join the syllable before them; the
    # ideograph planes are wide, assigned or not.
    return 0x1160 <= c <= 0x11FF or 0xD7B0 <= c <= 0xD7FF or 0x20000 <= c <= 0x3FFFD


def ranges():
    out, start = [], None
    for c in range(0x110000):
        if special(c) and start is None:
            start = c
        elif not special(c) and start is not None:
            out.append((start, c - 1))
            start = None
    if start is not None:
        out.append((start, 0x10FFFF))
    return out


def main():
    rows = ["{0x%X, 0x%X}," % r for r in ranges()]
    lines = []
    for k in range(0, len(rows), 4):
        lines.append("    " + " ".join(rows[k:k + 4]))
    text = """// Written by tools/one_column_table.py from Unicode %s: do not edit.
#include "one_column.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tikora {
namespace {

constexpr std::pair<char32_t, char32_t> kRanges[] = {
%s
};

}  // namespace

bool oneColumn(char32_t c) {
  const auto after = std::upper_bound(std::begin(kRanges), std::end(kRanges), c,
                                      [](char32_t v, const auto& r) { return v < r.first; });
  return c <= 0x10FFFF && (after == std::begin(kRanges) || std::prev(after)->second < c);
}

}  // namespace tikora
""" % (unicodedata.unidata_version, "\n".join(lines))
    with open("core/one_column.cpp", "w") as f:
        f.write(text)


if __name__ == "__main__":
    sys.exit(main())
