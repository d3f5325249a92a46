#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "conditions/band_conditions.h"
#include "generator.h"
#include "groups.h"

namespace tikora {

// How one exercise is made beyond the engine's defaults: its four values,
// how its text is drawn, the silences after characters and groups, and the
// band conditions it is keyed under.
struct ExerciseRecipe {
  ExerciseRequest request;
  Generator::GroupDraw draw;  // empty: the main program's own draw
  Generator::GroupCount count = Generator::GroupCount::FromField;
  Generator::GapRule gaps;  // empty: the code's own gaps
  BandConditions conditions;
};

// Sets `generator` up for `recipe`, which must outlive its use.
void prepare(Generator& generator, const ExerciseRecipe& recipe);

// The draw of a text of one's own: keys `text` (keyed words, signs.h, each
// followed by one space) in place of random groups, drawing no random number
// and ignoring the groups value.
Generator::GroupDraw fixedTextDraw(std::string text);

// How Farnsworth spacing stretches the silences: so that the whole exercise
// averages the effective speed, or by the ARRL rule on the word PARIS.
enum class FarnsworthRule { Average, Standard };

// What a learner chose for an exercise, before it becomes a recipe.
struct ExerciseChoices {
  ExerciseRequest request;
  std::int32_t rate = 0;  // samples a second
  // What is keyed, the first one given: a text of one's own (keyed, signs.h),
  // a material's draw (words, callsigns...), groups drawn with weights, groups
  // of the alphabet's characters; none: the main program's own groups.
  std::optional<std::string> text;
  Generator::GroupDraw material;
  std::vector<CharacterWeight> weights;
  std::string alphabet;
  // Farnsworth spacing to this speed, in characters a minute.
  std::optional<double> effectiveCpm;
  FarnsworthRule farnsworth = FarnsworthRule::Average;
  BandConditions conditions;
  // When given, set with every text to whether its silences were kept as
  // they are because it is as slow as the effective speed already.
  bool* slowAlready = nullptr;
};

// The recipe of those choices: the one place where the command line, the
// practice window and the exports turn choices into the engine's draw and
// gap rule.
ExerciseRecipe recipeOf(ExerciseChoices choices);

}  // namespace tikora
