#pragma once

#include <bit>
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
  // y + 1.5 2^23, for |y| < 2^22, has the nearest whole number to y (halves
  // to even) in its low bits: its bits are kRounderBits plus that number.
  static constexpr std::int32_t kRounderBits = 0x4B400000;
  static std::int32_t roundedBits(float y) { return std::bit_cast<std::int32_t>(y + 12582912.0f); }
  // The nearest whole number to a value no larger than the largest sample,
  // halves to even.
  static std::int16_t nearest(float y) { return static_cast<std::int16_t>(roundedBits(y)); }
  float knee() const { return knee_; }

 private:
  float knee_;
};

}  // namespace tikora
