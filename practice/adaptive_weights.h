#pragma once

#include <string_view>
#include <vector>

#include "groups.h"
#include "recent_errors.h"

namespace tikora {

// A weak character is drawn at most this many times as often as a character
// without recent errors.
inline constexpr double kMaxWeightFactor = 3.0;

// The factor for a recent error rate: 1 for no errors, rising in a straight
// line to kMaxWeightFactor for a rate of 1 or more.
double weightFactor(double recentRate);

// The weight of each enabled character (each once, in the order given): the
// base weight times the factor of its recent error rate; a character without
// a recent rate keeps the base weight.
std::vector<CharacterWeight> adaptiveWeights(std::string_view enabled,
                                             const std::vector<CharacterErrorRate>& rates,
                                             double baseWeight = 1.0);

}  // namespace tikora
