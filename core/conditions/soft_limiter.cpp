/*
 * Limiting keeps the sign and bends only the size above the knee.
 */
#include "soft_limiter.h"

#include <algorithm>
#include <cmath>

namespace tikora {

SoftLimiter::SoftLimiter(float knee) : knee_(knee) {}

float SoftLimiter::kneeFor(double amplitude) {
  return static_cast<float>(std::clamp(amplitude, 0.75 * kCeiling, 0.9 * kCeiling));
}

float SoftLimiter::limit(float x) const {
  const float size = std::abs(x);
  if (size <= knee_) return x;
  const float room = kCeiling - knee_;
  // With knee 30000, room is 2767: an input of 32767 gives 30000 + 2767 tanh(1), about 32107.
  const float bent = knee_ + room * std::tanh((size - knee_) / room);
  return x < 0 ? -bent : bent;
}

}  // namespace tikora
