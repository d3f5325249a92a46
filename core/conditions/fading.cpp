#include "fading.h"

#include <cmath>
#include <numbers>

namespace tikora {

Fading::Fading(const FadingSettings& settings, std::int32_t rate, std::uint64_t seed)
    : depthDb_(settings.depthDb),
      random_(seed, ConditionRandom::Stream::Fading),
      curve_(0, [this, half = settings.periodSeconds * rate / 2, bottom = false]() mutable {
        bottom = !bottom;
        const double samples = half * random_.between(0.5, 1.5);
        return SmoothCurve::Knot{bottom ? 1.0 : 0.0, static_cast<std::int64_t>(samples)};
      }) {}

double Fading::level(std::int64_t n) {
  if (n != lastAt_) {
    last_ = std::exp(-depthDb_ * curve_.at(n) * (std::numbers::ln10 / 20));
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
