#pragma once

#include <array>
#include <cstdint>

#include "band_conditions.h"
#include "condition_random.h"
#include "smooth_curve.h"

namespace tikora {

// The level of a fading signal: 1 at the top of every swing, the depth below
// at the bottom of every swing; how long each half lasts is random.
class Fading {
 public:
  Fading(const FadingSettings& settings, std::int32_t rate, std::uint64_t seed);
  Fading(const Fading&) = delete;  // the curve refers to this object's stream
  Fading& operator=(const Fading&) = delete;

  // The level (a factor, at most 1) at sample `n`; `n` never goes back.
  double level(std::int64_t n);
  // The level at sample `first` and its change per sample up to
  // `first + n`, along which it is taken as straight.
  struct Stretch {
    float from;
    float step;
  };
  Stretch stretch(std::int64_t first, int n);

 private:
  // The level along a swing down, at kPoints + 1 places evenly along it
  // (taken as straight in between); a swing up is the same backwards.
  static constexpr int kPoints = 256;
  std::array<double, kPoints + 1> down_;
  std::int64_t lastAt_ = -1;  // the last level asked for, which the next stretch starts from
  double last_ = 1;
  ConditionRandom random_;
  SmoothCurve curve_;  // 0 at the top, 1 at the bottom
};

}  // namespace tikora
