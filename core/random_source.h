#pragma once

#include <cstdint>
#include <random>

namespace tikora {

// Uniform single-precision values r with 0 <= r < 1.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual float next() = 0;
  virtual void seedFromClock() = 0;
};

// The program's generator: a Mersenne twister whose top 24 bits make the
// value, so that every value is exact in single precision and below 1.
class Rnd final : public RandomSource {
 public:
  Rnd() { seedFromClock(); }
  void seed(std::uint64_t value);
  void seedFromClock() override;
  float next() override;

 private:
  std::mt19937 engine_;
};

}  // namespace tikora
