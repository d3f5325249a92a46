#include "exercise_recipe.h"

#include <gtest/gtest.h>

#include <string>

#include "farnsworth.h"
#include "scripted_random.h"

namespace tikora {
namespace {

// What is keyed is the first choice given: a text of one's own, a
// material, weights, an alphabet; with none the main program draws.
TEST(RecipeOf, DrawsTheFirstChoiceGiven) {
  const Generator::GroupDraw material = [](RandomSource&, double) { return std::string("CQ "); };
  const struct {
    const char* name;
    std::optional<std::string> text;
    bool material;
    std::vector<CharacterWeight> weights;
    std::string alphabet;
    std::string allowed;  // the characters the draw may give, blanks aside; empty: no draw
    Generator::GroupCount count;
  } cases[] = {
      {"text", "AB <", true, {{'K', 1}}, "M", "AB<", Generator::GroupCount::OwnText},
      {"material", std::nullopt, true, {{'K', 1}}, "M", "CQ", Generator::GroupCount::FromField},
      {"weights",
       std::nullopt,
       false,
       {{'K', 1}, {'R', 3}},
       "M",
       "KR",
       Generator::GroupCount::FromField},
      {"alphabet", std::nullopt, false, {}, "M5", "M5", Generator::GroupCount::FromField},
      {"none", std::nullopt, false, {}, "", "", Generator::GroupCount::FromField},
  };
  for (const auto& c : cases) {
    ExerciseChoices choices;
    choices.text = c.text;
    if (c.material) choices.material = material;
    choices.weights = c.weights;
    choices.alphabet = c.alphabet;
    const ExerciseRecipe recipe = recipeOf(choices);
    EXPECT_EQ(recipe.count, c.count) << c.name;
    ASSERT_EQ(static_cast<bool>(recipe.draw), !c.allowed.empty()) << c.name;
    if (!recipe.draw) continue;
    test::ScriptedRandom rnd({0.1f, 0.9f, 0.5f, 0.3f, 0.7f});
    const std::string drawn = recipe.draw(rnd, 2);
    if (c.text) {
      EXPECT_EQ(drawn, *c.text) << c.name;
    }
    for (char k : drawn)
      EXPECT_TRUE(k == ' ' || c.allowed.find(k) != std::string::npos) << c.name << ": " << drawn;
    for (char k : c.allowed) EXPECT_NE(drawn.find(k), std::string::npos) << c.name << ": " << drawn;
  }
}

// Farnsworth spacing by the rule chosen, at the request's speed and the
// rate; a text slow enough already keeps its gaps and says so.
TEST(RecipeOf, StretchesTheGapsByTheRuleChosen) {
  const std::string text = "PARIS 12345 ";
  const std::int32_t unit = 482;  // 120 cpm at 11025 Hz
  const struct {
    const char* name;
    std::optional<double> effective;
    FarnsworthRule rule;
    std::optional<Gaps> gaps;
  } cases[] = {
      {"none", std::nullopt, FarnsworthRule::Average, std::nullopt},
      {"average", 50, FarnsworthRule::Average, farnsworthGaps(text, unit, 50, 11025)},
      {"standard", 50, FarnsworthRule::Standard, standardFarnsworthGaps(120, 50, 11025)},
      {"average_slow_already", 120, FarnsworthRule::Average, std::nullopt},
      {"standard_slow_already", 120, FarnsworthRule::Standard, std::nullopt},
  };
  for (const auto& c : cases) {
    ExerciseChoices choices;
    choices.request = {120, 2, 750, 5};
    choices.rate = 11025;
    choices.effectiveCpm = c.effective;
    choices.farnsworth = c.rule;
    bool slowAlready = c.gaps.has_value();  // the other way, until the rule sets it
    choices.slowAlready = &slowAlready;
    const ExerciseRecipe recipe = recipeOf(choices);
    ASSERT_EQ(static_cast<bool>(recipe.gaps), c.effective.has_value()) << c.name;
    if (!recipe.gaps) continue;
    const std::optional<Gaps> gaps = recipe.gaps(text, unit);
    ASSERT_EQ(gaps.has_value(), c.gaps.has_value()) << c.name;
    if (gaps) {
      EXPECT_GT(gaps->afterCharacter, 3 * unit) << c.name;
      EXPECT_EQ(gaps->afterCharacter, c.gaps->afterCharacter) << c.name;
      EXPECT_EQ(gaps->afterGroup, c.gaps->afterGroup) << c.name;
    }
    EXPECT_EQ(slowAlready, !c.gaps) << c.name;
  }
}

}  // namespace
}  // namespace tikora
