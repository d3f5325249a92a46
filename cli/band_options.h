#pragma once

#include <cstdint>

#include "conditions/band_choice.h"
#include "options.h"

namespace tikora {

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
