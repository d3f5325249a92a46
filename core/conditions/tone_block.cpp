#include "tone_block.h"

#include <cmath>

#include "wide_loops.h"

namespace tikora {

ToneBlock::ToneBlock(double omega, int blockSamples)
    : blockSin_(std::sin(blockSamples * omega)), blockCos_(std::cos(blockSamples * omega)) {
  // cos and sin of k omega by turning through omega k times, in double
  // precision (far quicker than each on its own, and as near in single).
  const double stepCos = std::cos(omega);
  const double stepSin = std::sin(omega);
  double cosine = 1;
  double sine = 0;
  for (int k = 0; k < blockSamples; ++k) {
    cos_.push_back(static_cast<float>(cosine));
    sin_.push_back(static_cast<float>(sine));
    const double next = cosine * stepCos - sine * stepSin;
    sine = sine * stepCos + cosine * stepSin;
    cosine = next;
  }
}

TIKORA_WIDE_LOOPS void ToneBlock::put(float* __restrict x, const float* __restrict env, int n,
                                      float from, float step) const {
  const auto a = static_cast<float>(startSin_);
  const auto b = static_cast<float>(startCos_);
  const float* __restrict c = cos_.data();
  const float* __restrict s = sin_.data();
  if (env) {
    for (int k = 0; k < n; ++k)
      x[k] = (from + step * static_cast<float>(k)) * env[k] * (a * c[k] + b * s[k]);
  } else {
    for (int k = 0; k < n; ++k)
      x[k] = (from + step * static_cast<float>(k)) * (a * c[k] + b * s[k]);
  }
}

ToneShare ToneBlock::share(float amplitude, const float* env) const {
  return {cos_.data(), sin_.data(), static_cast<float>(amplitude * startSin_),
          static_cast<float>(amplitude * startCos_), env};
}

void ToneBlock::advance() {
  const double s = startSin_ * blockCos_ + startCos_ * blockSin_;
  const double c = startCos_ * blockCos_ - startSin_ * blockSin_;
  // Back onto the unit circle, where rounding would slowly move it off.
  const double fix = 1.5 - 0.5 * (s * s + c * c);
  startSin_ = s * fix;
  startCos_ = c * fix;
}

}  // namespace tikora
