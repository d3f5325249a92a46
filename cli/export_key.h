#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "answer_key.h"
#include "conditions/band_conditions.h"
#include "options.h"
#include "spoken_text.h"

namespace tikora {

// Describes the exercise the options ask for: `seed` is the one it is drawn
// with, `speech` its spoken answers, `conditions` those it is keyed under
// (named in the title by the preset, or "condizioni di banda", and listed
// in the details), `dateTimeUtc` when it is made.
ExerciseDescription describeExercise(const GenOptions& o, std::uint64_t seed,
                                     const SpeakChoice& speech, const BandConditions& conditions,
                                     const std::string& dateTimeUtc);

// The quality of a lossy export, 0 to 10, read from the --quality option (3
// when not given); empty when out of range.
std::optional<double> exportQuality(const GenOptions& o);

// What --speak (a number of groups from 1, or "fine") and --voice ("it" or
// "en") ask for; empty when either is out of range.
std::optional<SpeakChoice> speakChoice(const GenOptions& o);

// Whether the two names are one file, existing or not: the answer key and
// the exercise written there would each spoil the other.
bool sameFile(const std::string& a, const std::string& b);

}  // namespace tikora
