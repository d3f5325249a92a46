/*
 * Seeds a Mersenne twister and maps its output to single-precision values in [0, 1).
 */
#include "random_source.h"

#include <chrono>

namespace tikora {

void Rnd::seed(std::uint64_t value) {
  std::seed_seq seq{static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(value >> 32)};
  engine_.seed(seq);
}

void Rnd::seedFromClock() {
  seed(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

float Rnd::next() {
  constexpr float kScale = 1.0f / 16777216.0f;  // 2^-24
  // The top 24 bits give 0 to 16777215, so the largest value is 1 - 2^-24.
  return static_cast<float>(engine_() >> 8) * kScale;
}

}  // namespace tikora
