#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "answer_key.h"
#include "exercise_recipe.h"
#include "groups.h"
#include "practice_record.h"

namespace tikora {

// The characters (keyed, signs.h) an exercise draws from; empty for all the
// letters and digits, drawn as the main program draws them. A Koch lesson
// past the 36 letters and digits goes on in the extended order (koch.h):
// . , ? / = and the prosigns AR SK KN BK.
std::string alphabetFor(const CharacterSetChoice& choice);

// A set of one's own as the learner typed it, read as tikora-gen reads
// --chars (signs.h): each character once, in its order, as written
// ("KM.<AR>×"), blanks left out; empty, with `refused` naming it, when a
// character has no code.
std::optional<std::string> customSetOf(std::string_view typed, std::string& refused);

// How the practice window's settings make an exercise at `rate` samples a
// second: the one place where they become the engine's request, for the
// exercise played in the window and for those exported alike. Groups are
// drawn with `weights` when they are given; the band conditions' random
// streams are seeded with `conditionsSeed`. Empty draw and `problem` set
// when the material cannot be had.
ExerciseRecipe practiceRecipe(const PracticeSettings& settings,
                              std::vector<CharacterWeight> weights, std::int32_t rate,
                              std::uint64_t conditionsSeed, std::string& problem);

// What an exercise of these settings is, for its answer key.
ExerciseFacts practiceFacts(const PracticeSettings& settings);

// The settings an answer key tells, for storing a copy checked against it:
// what the key does not tell is taken from `otherwise`, and the groups are
// counted in `sent` when the key does not say how many. Conditions that are
// a preset's values at the key's speed are that preset.
PracticeSettings settingsFromKey(const ExerciseFacts& facts, const std::string& sent,
                                 const PracticeSettings& otherwise);

}  // namespace tikora
