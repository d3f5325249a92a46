/*
 * A hand scales each nominal length by a fresh jitter and by a drift curve whose knots, 5 to 15
 * seconds apart, come from the same stream, so the order of calls fixes the values.
 */
#include "hand_timing.h"

#include <algorithm>
#include <cmath>

namespace tikora {

HandTiming::HandTiming(double percent, std::int32_t rate, std::uint64_t seed)
    : spread_(percent / 100), random_(seed, ConditionRandom::Stream::Hand), drift_(0, [this, rate] {
        const double value = random_.between(-0.5, 0.5) * spread_;
        const double seconds = random_.between(5, 15);
        return SmoothCurve::Knot{value, static_cast<std::int64_t>(seconds * rate)};
      }) {}

std::int64_t HandTiming::length(std::int64_t nominal, std::int64_t at) {
  const double jitter = random_.between(-1, 1) * spread_;
  // A faster hand makes every length shorter.
  const double samples = static_cast<double>(nominal) * (1 + jitter) / (1 + drift_.at(at));
  return std::max<std::int64_t>(1, std::llround(samples));
}

}  // namespace tikora
