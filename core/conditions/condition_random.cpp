#include "condition_random.h"

#include <cmath>

namespace tikora {

ConditionRandom::ConditionRandom(std::uint64_t seed, Stream stream) {
  std::seed_seq seq{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32),
                    static_cast<std::uint32_t>(stream)};
  engine_.seed(seq);
}

double ConditionRandom::uniform() {
  constexpr double kScale = 1.0 / 9007199254740992.0;  // 2^-53
  return static_cast<double>(engine_() >> 11) * kScale;
}

std::uint32_t ConditionRandom::below(std::uint32_t count) {
  const auto k = static_cast<std::uint32_t>(uniform() * count);
  return k < count ? k : count - 1;
}

double ConditionRandom::normal() {
  if (hasSpare_) {
    hasSpare_ = false;
    return spare_;
  }
  double u = 0;
  double v = 0;
  double s = 0;
  constexpr double kScale = 1.0 / 4294967296.0;  // 2^-32
  do {
    // Both coordinates from one draw, 32 bits each.
    const std::uint64_t bits = engine_();
    u = 2 * (static_cast<double>(bits >> 32) * kScale) - 1;
    v = 2 * (static_cast<double>(bits & 0xffffffffu) * kScale) - 1;
    s = u * u + v * v;
  } while (s >= 1 || s == 0);
  const double f = std::sqrt(-2 * std::log(s) / s);
  spare_ = v * f;
  hasSpare_ = true;
  return u * f;
}

}  // namespace tikora
