#include "condition_random.h"

namespace tikora {
namespace {

// SplitMix64's mixing of a 64-bit value: every bit of the input moves about
// half of the output's.
std::uint64_t mixed(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15u;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9u;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBu;
  return x ^ (x >> 31);
}

}  // namespace

// The engine's own seeding from one value is far quicker than from a
// sequence; the seed and the stream are mixed into that value.
ConditionRandom::ConditionRandom(std::uint64_t seed, Stream stream)
    : engine_(mixed(seed ^ mixed(static_cast<std::uint64_t>(stream)))) {}

double ConditionRandom::uniform() {
  constexpr double kScale = 1.0 / 9007199254740992.0;  // 2^-53
  return static_cast<double>(engine_() >> 11) * kScale;
}

std::uint32_t ConditionRandom::below(std::uint32_t count) {
  const auto k = static_cast<std::uint32_t>(uniform() * count);
  return k < count ? k : count - 1;
}

}  // namespace tikora
