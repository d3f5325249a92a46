/*
 * Turns a learner's ExerciseChoices into an ExerciseRecipe, then applies a recipe to a Generator.
 * recipeOf picks one group draw by priority and builds a gap rule only when an effective speed is
 * given. prepare then installs the draw, the gap rule and the band conditions on the generator.
 */
#include "exercise_recipe.h"

#include <utility>

#include "conditions/band_mix.h"
#include "farnsworth.h"

namespace tikora {
namespace {

// Takes the first choice given, in the order text, material, weights, alphabet, and moves it out
// of `c`. When none is given the result is an empty draw, which leaves the generator's own groups
// in place.
Generator::GroupDraw drawOf(ExerciseChoices& c) {
  if (c.text) return fixedTextDraw(std::move(*c.text));
  if (c.material) return std::move(c.material);
  if (!c.weights.empty())
    return [weights = std::move(c.weights)](RandomSource& r, double groups) {
      return drawGroups(r, groups, weights);
    };
  if (!c.alphabet.empty())
    return [alphabet = std::move(c.alphabet)](RandomSource& r, double groups) {
      return drawGroups(r, groups, alphabet);
    };
  return {};
}

// The lambdas copy the speeds and rate but keep the slowAlready pointer, which must stay valid
// while the rule is used. Each call writes into it whether no gaps came out.
Generator::GapRule gapsOf(const ExerciseChoices& c) {
  if (!c.effectiveCpm) return {};
  const double cpm = c.request.cpm;
  const double effective = *c.effectiveCpm;
  const std::int32_t rate = c.rate;
  bool* const slowAlready = c.slowAlready;
  if (c.farnsworth == FarnsworthRule::Standard)
    return [=](std::string_view, std::int32_t) {
      const std::optional<Gaps> gaps = standardFarnsworthGaps(cpm, effective, rate);
      if (slowAlready) *slowAlready = !gaps;
      return gaps;
    };
  return [=](std::string_view text, std::int32_t unitSamples) {
    const std::optional<Gaps> gaps = farnsworthGaps(text, unitSamples, effective, rate);
    if (slowAlready) *slowAlready = !gaps;
    return gaps;
  };
}

}  // namespace

void prepare(Generator& generator, const ExerciseRecipe& recipe) {
  if (recipe.draw) generator.setGroupDraw(recipe.draw, recipe.count);
  if (recipe.gaps) generator.setGapRule(recipe.gaps);
  keyUnderConditions(generator, recipe.conditions);
}

Generator::GroupDraw fixedTextDraw(std::string text) {
  return [text = std::move(text)](RandomSource&, double) { return text; };
}

ExerciseRecipe recipeOf(ExerciseChoices choices) {
  ExerciseRecipe recipe;
  recipe.request = choices.request;
  if (choices.text) recipe.count = Generator::GroupCount::OwnText;
  recipe.gaps = gapsOf(choices);
  recipe.draw = drawOf(choices);
  recipe.conditions = choices.conditions;
  return recipe;
}

}  // namespace tikora
