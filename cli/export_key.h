#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "conditions/band_conditions.h"
#include "options.h"

namespace tikora {

// What an exported exercise is, in words: for the tags of a compressed file
// and the head of its answer key.
struct ExerciseDescription {
  std::string title;    // "Tikora: 48 gruppi a 35 caratteri al minuto"
  std::string details;  // speed, groups, tone, lesson, seed
};

// Describes the exercise the options ask for; `seed` is the one it is drawn
// with. Band conditions that are on are named in the title (the preset, or
// "condizioni di banda") and listed in the details.
ExerciseDescription describeExercise(const GenOptions& o, std::uint64_t seed,
                                     const BandConditions& conditions = {});

// The answer key's file name for an exercise file: its name without the
// extension, then ".chiave.txt" ("lun.mp3" gives "lun.chiave.txt").
std::string answerKeyName(const std::string& exerciseFile);

// The answer key: header lines beginning with '#' (what the exercise is, and
// how to check a copy against it), then the groups, ten to a line.
std::string answerKeyText(const ExerciseDescription& description, const std::string& exerciseFile,
                          const std::string& keyFile, std::string_view groups);

// The quality of a lossy export, 0 to 10, read from the --quality option (3
// when not given); empty when out of range.
std::optional<double> exportQuality(const GenOptions& o);

// Spoken answers: after every `every` groups (0: all at the end), in `voice`.
struct SpeakChoice {
  bool on = false;
  int every = 1;
  std::string voice = "it";
};

// What --speak (a number of groups from 1, or "fine") and --voice ("it" or
// "en") ask for; empty when either is out of range.
std::optional<SpeakChoice> speakChoice(const GenOptions& o);

}  // namespace tikora
