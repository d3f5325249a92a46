#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "keying_rule.h"
#include "timing.h"

namespace tikora {

// Farnsworth spacing: the characters of `text` keep their timing (a unit of
// `unitSamples`), and the silences after each character and each group grow
// in the ratio 3 : 7 until the whole text, keyed at `rate` samples a second,
// averages `effectiveCpm` characters a minute (blanks not counted). No gaps
// when the text is that slow already with the standard 3 and 7 units.
std::optional<Gaps> farnsworthGaps(std::string_view text, std::int32_t unitSamples,
                                   double effectiveCpm, std::int32_t rate);

// The standard Farnsworth spacing (ARRL; Bloom, QST 1990): characters at
// `cpm`, and the silences of a PARIS word stretched so that it lasts as long
// as at `effectiveCpm`. With c and s those speeds in words per minute (PARIS
// of 50 units: words = characters / 4.375 for a unit of 5.25 / cpm s), a
// word's spacing is ta = (60c - 37.2s) / (sc) seconds, a character space
// 3 ta / 19 and a word space 7 ta / 19. The gaps at `rate` samples a second;
// none when `effectiveCpm` is not below `cpm`.
std::optional<Gaps> standardFarnsworthGaps(double cpm, double effectiveCpm, std::int32_t rate);

// Words per minute on PARIS at `cpm` characters per minute.
// PARIS with its word space lasts 50 units: 4.375 characters a minute make
// one word a minute.
inline double wordsPerMinute(double cpm) { return cpm / (kUnitSecondsAtOneCpm * 50 / 60); }

// How long, in seconds, a text keyed with Farnsworth spacing lasts at least.
double farnsworthSeconds(std::string_view text, double effectiveCpm);

}  // namespace tikora
