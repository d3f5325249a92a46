#pragma once

#include <cstdint>
#include <random>

namespace tikora {

// The random values of one band condition: a 64-bit Mersenne twister (whose
// output the C++ standard fixes bit for bit) with its own uniform transforms,
// so that a seed gives the same values with any standard library.
// Each condition draws from its own stream, so that turning one condition on
// or off leaves the values of the others alone.
class ConditionRandom {
 public:
  enum class Stream : std::uint32_t { Noise = 1, Fading = 2, Interference = 3, Hand = 4 };
  ConditionRandom(std::uint64_t seed, Stream stream);

  // Uniform in [0, 1), with 53 random bits.
  double uniform();
  // Uniform in [low, high).
  double between(double low, double high) { return low + (high - low) * uniform(); }
  // A whole number from 0 to count - 1.
  std::uint32_t below(std::uint32_t count);
  // 64 random bits.
  std::uint64_t bits() { return engine_(); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace tikora
