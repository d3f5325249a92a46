#pragma once

#include "conditions/band_conditions.h"
#include "generator.h"

namespace tikora {

// How one exercise is made beyond the engine's defaults: its four values,
// how its text is drawn, the silences after characters and groups, and the
// band conditions it is keyed under.
struct ExerciseRecipe {
  ExerciseRequest request;
  Generator::GroupDraw draw;  // empty: the main program's own draw
  Generator::GroupCount count = Generator::GroupCount::FromField;
  Generator::GapRule gaps;  // empty: three and seven units
  BandConditions conditions;
};

// Sets `generator` up for `recipe`, which must outlive its use.
void prepare(Generator& generator, const ExerciseRecipe& recipe);

}  // namespace tikora
