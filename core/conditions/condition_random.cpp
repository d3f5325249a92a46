#include "condition_random.h"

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

}  // namespace tikora
