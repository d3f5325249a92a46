/*
 * Checks that adaptiveWeights gives one weight for each distinct character of the enabled string,
 * in the order each first appears, and skips rates for characters that are not enabled. Each
 * weight is the base times weightFactor of that character's rate. The factor table fits 1 + 2 ×
 * rate held between 1 and 3.
 */
#include "adaptive_weights.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tikora {
namespace {

// One table row: the enabled characters, the recent rates given to adaptiveWeights, the base
// weight and the exact weights expected back.
struct WeightCase {
  const char* name;
  const char* enabled;
  std::vector<CharacterErrorRate> rates;
  double base;
  std::vector<CharacterWeight> weights;
};

class AdaptiveWeights : public testing::TestWithParam<WeightCase> {};

TEST_P(AdaptiveWeights, WeighsEachEnabledCharacterByItsRecentErrors) {
  const WeightCase& c = GetParam();
  // In "base_two", M's rate of 0.25 gives a factor of 1.5, so M weighs 3 with base 2, while K and
  // R have no rate and keep the base.
  const std::vector<CharacterWeight> weights = adaptiveWeights(c.enabled, c.rates, c.base);
  EXPECT_EQ(weights, c.weights);
  for (const CharacterWeight& w : weights) {
    // Besides the exact table, every weight must stay between the base and kMaxWeightFactor times
    // it.
    EXPECT_GE(w.weight, c.base) << w.character;
    EXPECT_LE(w.weight, kMaxWeightFactor * c.base) << w.character;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, AdaptiveWeights,
    testing::Values(
        WeightCase{"no_history", "KM", {}, 1, {{'K', 1}, {'M', 1}}},
        WeightCase{"half_wrong", "KM", {{'K', 10, 5, 0.5}}, 1, {{'K', 2}, {'M', 1}}},
        WeightCase{
            "all_wrong", "KM", {{'K', 10, 10, 1.0}, {'M', 10, 0, 0.0}}, 1, {{'K', 3}, {'M', 1}}},
        WeightCase{"base_two", "KMR", {{'M', 8, 2, 0.25}}, 2, {{'K', 2}, {'M', 3}, {'R', 2}}},
        WeightCase{"each_once", "KMKM", {{'K', 4, 1, 0.25}}, 1, {{'K', 1.5}, {'M', 1}}},
        WeightCase{"rates_of_disabled_characters_ignored", "K", {{'X', 4, 4, 1.0}}, 1, {{'K', 1}}},
        WeightCase{"nothing_enabled", "", {{'K', 4, 4, 1.0}}, 1, {}}),
    [](const testing::TestParamInfo<WeightCase>& info) { return std::string(info.param.name); });

TEST(WeightFactor, StaysBetweenOneAndTheMaximum) {
  // Rates below 0 give 1 and rates above 1 give 3. For example, 0.1 gives 1 + 2 × 0.1 = 1.2.
  const std::pair<double, double> table[] = {{-0.5, 1}, {0, 1}, {0.1, 1.2},
                                             {0.5, 2},  {1, 3}, {1.5, 3}};
  for (const auto& [rate, factor] : table) EXPECT_DOUBLE_EQ(weightFactor(rate), factor) << rate;
}

}  // namespace
}  // namespace tikora
