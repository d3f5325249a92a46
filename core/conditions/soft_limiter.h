#pragma once

#include <cstdint>

namespace tikora {

// Turns the mixed signal into 16-bit samples without ever clipping: up to
// the knee every value is kept as it is; above it, the excess is bent
// smoothly (a hyperbolic tangent, with the same slope at the knee) towards
// the largest sample, which it never passes.
class SoftLimiter {
 public:
  static constexpr float kCeiling = 32767;

  explicit SoftLimiter(float knee);

  // The knee that keeps a tone of peak `amplitude` as it is where it can:
  // the amplitude itself, but no lower than 3/4 and no higher than 9/10 of
  // the largest sample.
  static float kneeFor(double amplitude);

  float limit(float x) const;
  // The nearest whole number, halves away from zero.
  static std::int16_t nearest(float x) {
    return static_cast<std::int16_t>(static_cast<std::int32_t>(x + (x < 0 ? -0.5f : 0.5f)));
  }
  float knee() const { return knee_; }

 private:
  float knee_;
};

}  // namespace tikora
