#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "conditions/band_conditions.h"
#include "options.h"
#include "outcome.h"

namespace tikora {

// The conditions of a named preset (buona, media, difficile) for an exercise
// at `cpm`; nothing for another name.
std::optional<BandConditions> bandPreset(std::string_view name, double cpm);

// Which band condition option's value is out of range.
enum class ConditionsProblem { None, Preset, Snr, Fading, Interference, Hand };
using ConditionsOutcome = Outcome<ConditionsProblem>;

// The message in Italian for a refused condition; empty for none.
std::string conditionsMessage(const ConditionsOutcome& outcome);

struct ConditionsReading {
  ConditionsOutcome outcome;
  BandConditions conditions;  // what the options ask for, when the outcome is ok
};

// Checks the band condition options, in the order --band, --snr, --qsb,
// --qrm, --hand: a preset gives every condition a value, and the single
// options replace the preset's values of their own condition. `seed` seeds
// the conditions' random streams.
ConditionsReading readConditions(const GenOptions& o, std::uint64_t seed);

}  // namespace tikora
