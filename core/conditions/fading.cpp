/*
 * Fading reads its level from a table of one swing down, at the place that a curve of alternating
 * top and bottom knots gives, and the knots' spacing is drawn from the fading stream. level keeps
 * its last answer, so back-to-back calls to stretch, each asking for both ends of a block, do one
 * new lookup per block.
 */
#include "fading.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tikora {

Fading::Fading(const FadingSettings& settings, std::int32_t rate, std::uint64_t seed)
    : random_(seed, ConditionRandom::Stream::Fading),
      curve_(0, [this, half = settings.periodSeconds * rate / 2, bottom = false]() mutable {
        bottom = !bottom;
        // With a period of 4 seconds at 8000 samples a second, half is 16000, so each half swing
        // lasts 8000 to 24000 samples.
        const double samples = half * random_.between(0.5, 1.5);
        return SmoothCurve::Knot{bottom ? 1.0 : 0.0, static_cast<std::int64_t>(samples)};
      }) {
  for (int k = 0; k <= kPoints; ++k) {
    const double x = static_cast<double>(k) / kPoints;
    // The table uses the curve's own raised cosine: with depthDb 20, k = 128 gives down 0.5 and a
    // factor of 10^-0.5, about 0.316.
    const double down = (1 - std::cos(std::numbers::pi * x)) / 2;
    down_[static_cast<std::size_t>(k)] =
        std::exp(-settings.depthDb * down * (std::numbers::ln10 / 20));
  }
}

double Fading::level(std::int64_t n) {
  if (n != lastAt_) {
    // The knots are 0 (the top) and 1 (the bottom) in turn.
    const SmoothCurve::Place p = curve_.place(n);
    // A swing up reads the table backwards, from the bottom end.
    const double along = (p.to > p.from ? p.x : 1 - p.x) * kPoints;
    // The min keeps x = 1 inside the table: k stays at 255 and along - k reaches 1.
    const int k = std::min(static_cast<int>(along), kPoints - 1);
    const double a = down_[static_cast<std::size_t>(k)];
    last_ = a + (along - k) * (down_[static_cast<std::size_t>(k) + 1] - a);
    lastAt_ = n;
  }
  return last_;
}

Fading::Stretch Fading::stretch(std::int64_t first, int n) {
  const double from = level(first);
  const double to = level(first + n);
  return {static_cast<float>(from), static_cast<float>((to - from) / n)};
}

}  // namespace tikora
