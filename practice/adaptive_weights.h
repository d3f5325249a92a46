#pragma once

#include <string_view>
#include <vector>

#include "recent_errors.h"

namespace tikora {

// A weak character is drawn at most this many times as often as a character
// without recent errors.
inline constexpr double kMaxWeightFactor = 3.0;

struct CharacterWeight {
  char character = 0;
  double weight = 0;
  bool operator==(const CharacterWeight&) const = default;
};

// The factor for a recent error rate: 1 for no errors, rising in a straight
// line to kMaxWeightFactor for a rate of 1 or more.
double weightFactor(double recentRate);

// The weight of each enabled character (each once, in the order given): the
// base weight times the factor of its recent error rate; a character without
// a recent rate keeps the base weight.
std::vector<CharacterWeight> adaptiveWeights(std::string_view enabled,
                                             const std::vector<CharacterErrorRate>& rates,
                                             double baseWeight = 1.0);

// The character that a uniform random value `u` in [0, 1) picks, each with
// the probability of its share of the total weight; 0 when there is none.
char drawWeighted(const std::vector<CharacterWeight>& weights, double u);

}  // namespace tikora
