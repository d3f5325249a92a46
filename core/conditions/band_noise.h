#pragma once

#include <cstdint>
#include <vector>

#include "condition_random.h"

namespace tikora {

// Band-limited Gaussian noise, as a receiver's passband lets it through:
// white Gaussian noise through a band-pass of 1200 Hz centred on the tone
// (fourth-order Butterworth edges, 600 Hz each side of it), scaled so that its
// power in the 500 Hz band centred on the tone is the one asked for.
//
// The filtered noise is made once, a table of two seconds, and the exercise
// reads it in stretches of a quarter of a second to a second from random
// places, each passing into the next through a 10 ms cross-fade of equal
// power; so the cost per sample is an addition, and the memory is the same
// for an exercise of any length.
class BandNoise {
 public:
  BandNoise(double toneHz, std::int32_t rate, double bandPower, std::uint64_t seed);

  // The noise's mean square over its whole passband.
  double power() const { return power_; }
  // Multiplies the noise from now on by `factor`.
  void scale(float factor);
  // Adds the next `n` samples of noise to `x`.
  void add(float* x, int n);
  // The next `n` samples of noise: straight from the table when they lie in
  // one stretch, else written into `scratch` (room for `n`).
  const float* next(int n, float* scratch);

  // The share of the passband's power that lies in the 500 Hz band centred
  // on `toneHz`.
  static double bandShare(double toneHz, std::int32_t rate);

 private:
  void nextStretch();

  std::int32_t rate_;
  ConditionRandom random_;
  std::vector<float> table_;
  std::vector<float> fadeIn_;
  std::vector<float> fadeOut_;
  std::size_t at_ = 0;        // the current stretch's next sample in the table
  std::size_t left_ = 0;      // samples left in the current stretch
  std::size_t previous_ = 0;  // the previous stretch, fading out
  std::size_t faded_ = 0;     // samples of the cross-fade done
  double power_ = 0;
};

}  // namespace tikora
