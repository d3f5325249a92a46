#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "keyer.h"

namespace tikora {

// Farnsworth spacing: the characters of `text` keep their timing (a unit of
// `unitSamples`), and the silences after each character and each group grow
// in the ratio 3 : 7 until the whole text, keyed at `rate` samples a second,
// averages `effectiveCpm` characters a minute (blanks not counted). No gaps
// when the text is that slow already with the standard 3 and 7 units.
std::optional<Gaps> farnsworthGaps(std::string_view text, std::int32_t unitSamples,
                                   double effectiveCpm, std::int32_t rate);

// How long, in seconds, a text keyed with Farnsworth spacing lasts at least.
double farnsworthSeconds(std::string_view text, double effectiveCpm);

}  // namespace tikora
