#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "band_conditions.h"
#include "outcome.h"

namespace tikora {

// The conditions of a named preset (buona, media, difficile) for an exercise
// at `cpm`; nothing for another name. The same table serves tikora-gen's
// --band and the practice window's choice.
std::optional<BandConditions> bandPreset(std::string_view name, double cpm);

// Which band condition's value is out of range.
enum class ConditionsProblem { None, Preset, Snr, Fading, Interference, Hand };
using ConditionsOutcome = Outcome<ConditionsProblem>;

// The message in Italian for a refused condition; empty for none.
std::string conditionsMessage(const ConditionsOutcome& outcome);

// Checks each condition that is on against its range, in the order noise,
// fading, second station, hand; the second station must stay at 50 Hz or
// above the tone at `frequencyHz` (not checked when the frequency itself is
// out of its range, which the engine refuses on its own).
ConditionsOutcome checkConditions(const BandConditions& conditions, double frequencyHz);

// The conditions that are on, in Italian words, for a file's tags and an
// answer key ("rumore a 10 dB, evanescenza di 8 dB ogni 8 s, ..."); empty
// when none is.
std::string conditionsDescription(const BandConditions& conditions);

// The same in the learner's language, for the screen.
std::string conditionsShown(const BandConditions& conditions);

}  // namespace tikora
