#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "answer_key.h"
#include "exercise_recipe.h"
#include "groups.h"
#include "practice_record.h"

namespace tikora {

// The letters and digits an exercise draws from; empty for all of them,
// drawn as the main program draws them.
std::string alphabetFor(const CharacterSetChoice& choice);

// How the practice window's settings make an exercise at `rate` samples a
// second: the one place where they become the engine's request, for the
// exercise played in the window and for those exported alike. Groups are
// drawn with `weights` when they are given. Empty draw and `problem` set
// when the material cannot be had.
ExerciseRecipe practiceRecipe(const PracticeSettings& settings,
                              std::vector<CharacterWeight> weights, std::int32_t rate,
                              std::string& problem);

// What an exercise of these settings is, for its answer key.
ExerciseFacts practiceFacts(const PracticeSettings& settings);

// The settings an answer key tells, for storing a copy checked against it:
// what the key does not tell is taken from `otherwise`, and the groups are
// counted in `sent` when the key does not say how many.
PracticeSettings settingsFromKey(const ExerciseFacts& facts, const std::string& sent,
                                 const PracticeSettings& otherwise);

}  // namespace tikora
