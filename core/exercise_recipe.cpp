#include "exercise_recipe.h"

#include "conditions/band_mix.h"

namespace tikora {

void prepare(Generator& generator, const ExerciseRecipe& recipe) {
  if (recipe.draw) generator.setGroupDraw(recipe.draw, recipe.count);
  if (recipe.gaps) generator.setGapRule(recipe.gaps);
  keyUnderConditions(generator, recipe.conditions);
}

}  // namespace tikora
