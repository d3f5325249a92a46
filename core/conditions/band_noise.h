#pragma once

#include <cstdint>
#include <vector>

#include "condition_random.h"
#include "soft_limiter.h"

namespace tikora {

// Band-limited Gaussian noise, as a receiver's passband lets it through:
// white noise through a band-pass of 1200 Hz centred on the tone
// (fourth-order Butterworth edges, 600 Hz each side of it), of the mean
// square asked for over the whole passband. The white noise is a sum of two
// uniform values for each sample; the filter, which adds up many samples
// into each one, makes it Gaussian.
//
// The filtered noise is made once, a table of two seconds, and the exercise
// reads it in stretches of a quarter of a second to a second from random
// places, each passing into the next through a 10 ms cross-fade of equal
// power; so the cost per sample is an addition, and the memory is the same
// for an exercise of any length. The table is kept also as 16-bit samples
// through the limiter, for the blocks where the noise sounds alone.
class BandNoise {
 public:
  BandNoise(double toneHz, std::int32_t rate, double power, std::uint64_t seed,
            const SoftLimiter& limiter);

  // The noise's mean square over its whole passband.
  double power() const { return power_; }
  // The next `n` samples of noise: straight from the table when they lie in
  // one stretch (with the same samples through the limiter), else written
  // into `scratch` (room for `n`; no 16-bit samples then).
  struct Block {
    const float* values;
    const std::int16_t* samples;
  };
  Block next(int n, float* scratch);

  // The share of the passband's power that lies in the 500 Hz band centred
  // on `toneHz`.
  static double bandShare(double toneHz, std::int32_t rate);

 private:
  void add(float* x, int n);
  void nextStretch();

  std::int32_t rate_;
  ConditionRandom random_;
  std::vector<float> table_;
  std::vector<std::int16_t> samples_;  // the table through the limiter
  std::vector<float> fadeIn_;
  std::vector<float> fadeOut_;
  std::size_t at_ = 0;        // the current stretch's next sample in the table
  std::size_t left_ = 0;      // samples left in the current stretch
  std::size_t previous_ = 0;  // the previous stretch, fading out
  std::size_t faded_ = 0;     // samples of the cross-fade done
  double power_ = 0;
};

}  // namespace tikora
