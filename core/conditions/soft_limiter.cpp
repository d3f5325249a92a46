#include "soft_limiter.h"

#include <algorithm>
#include <cmath>

#include "wide_loops.h"

namespace tikora {
namespace {

// Nearest whole number, halves away from zero.
std::int16_t rounded(float x) {
  return static_cast<std::int16_t>(static_cast<std::int32_t>(x + (x < 0 ? -0.5f : 0.5f)));
}

}  // namespace

SoftLimiter::SoftLimiter(float knee) : knee_(knee) {}

float SoftLimiter::kneeFor(double amplitude) {
  return static_cast<float>(std::clamp(amplitude, 0.75 * kCeiling, 0.9 * kCeiling));
}

float SoftLimiter::limit(float x) const {
  const float size = std::abs(x);
  if (size <= knee_) return x;
  const float room = kCeiling - knee_;
  const float bent = knee_ + room * std::tanh((size - knee_) / room);
  return x < 0 ? -bent : bent;
}

TIKORA_WIDE_LOOPS void SoftLimiter::toSamples(const float* __restrict x,
                                              const float* __restrict noise,
                                              std::int16_t* __restrict out, int n) const {
  // The plain sum first; then, in a block with any value beyond the knee,
  // those values through the limiter.
  if (!x && !noise) {
    std::fill_n(out, n, std::int16_t{0});
    return;
  }
  const float* one = x ? x : noise;
  const float* other = x ? noise : nullptr;
  int over = 0;
  if (other) {
    for (int k = 0; k < n; ++k) {
      const float y = one[k] + other[k];
      over += std::abs(y) > knee_ ? 1 : 0;
      out[k] = rounded(y);
    }
  } else {
    for (int k = 0; k < n; ++k) {
      over += std::abs(one[k]) > knee_ ? 1 : 0;
      out[k] = rounded(one[k]);
    }
  }
  if (over == 0) return;
  for (int k = 0; k < n; ++k) {
    const float y = other ? one[k] + other[k] : one[k];
    if (std::abs(y) > knee_) out[k] = rounded(limit(y));
  }
}

}  // namespace tikora
