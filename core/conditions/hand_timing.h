#pragma once

#include <cstdint>

#include "condition_random.h"
#include "smooth_curve.h"

namespace tikora {

// The timing of a hand on a straight key: every element and every space is
// longer or shorter by a random part of up to `percent` per cent, and the
// speed drifts slowly, by up to half of that, over some seconds.
class HandTiming {
 public:
  HandTiming(double percent, std::int32_t rate, std::uint64_t seed);
  HandTiming(const HandTiming&) = delete;  // the curve refers to this object's stream
  HandTiming& operator=(const HandTiming&) = delete;

  // The length in samples, at least 1, of an element or space of `nominal`
  // samples that starts at sample `at`; `at` never goes back.
  std::int64_t length(std::int64_t nominal, std::int64_t at);

 private:
  double spread_;  // a fraction
  ConditionRandom random_;
  SmoothCurve drift_;  // the speed's change, a fraction
};

}  // namespace tikora
