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
  // out[k] = the nearest whole number to limit(x[k] + noise[k]); either
  // may be null, for silence.
  void toSamples(const float* x, const float* noise, std::int16_t* out, int n) const;

 private:
  float knee_;
};

}  // namespace tikora
