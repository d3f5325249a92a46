/*
 * Turns recent error rates into drawing weights: each distinct enabled character gets the base
 * weight scaled by a factor that rises in a straight line with its rate.
 */
#include "adaptive_weights.h"

#include <algorithm>

namespace tikora {

double weightFactor(double recentRate) {
  // The rate is clamped first, so 0.5 gives 1 + 2 × 0.5 = 2, 1.7 gives 3 and a negative rate gives
  // 1.
  return 1.0 + (kMaxWeightFactor - 1.0) * std::clamp(recentRate, 0.0, 1.0);
}

std::vector<CharacterWeight> adaptiveWeights(std::string_view enabled,
                                             const std::vector<CharacterErrorRate>& rates,
                                             double baseWeight) {
  std::vector<CharacterWeight> weights;
  for (char c : enabled) {
    // A character repeated in `enabled` is skipped after its first weight.
    if (std::any_of(weights.begin(), weights.end(),
                    [c](const CharacterWeight& w) { return w.character == c; })) {
      continue;
    }
    const auto rate = std::find_if(rates.begin(), rates.end(),
                                   [c](const CharacterErrorRate& r) { return r.character == c; });
    const double factor = rate == rates.end() ? 1.0 : weightFactor(rate->rate);
    weights.push_back({c, baseWeight * factor});
  }
  return weights;
}

}  // namespace tikora
