#pragma once

#include <array>
#include <cstdint>

#include "conditions/tone_block.h"

namespace tikora {

// The tone of a live key, sample by sample: the exercise's tone (its
// frequency, through the same timing rule and the same block-wise sine as the
// keying of an exercise) shaped as the exercise's elements are, with a
// straight rise over the rise-and-fall time when the key goes down and a
// straight fall over the same time when it goes up. A key let go during the
// rise falls from where the rise had come to, so the tone never steps.
class SidetoneWave {
 public:
  SidetoneWave(double frequencyHz, double riseFallMs, std::int32_t rate, double amplitude);

  // The next `n` samples with the key down or up; the key counts from the
  // first of them that is not already made (at most a block ahead).
  void fill(std::int16_t* out, int n, bool keyDown);
  // Samples of the rise (and of the fall).
  std::int32_t rampSamples() const { return ramp_; }
  // The tone's peak from the next block made on (a volume turned while it
  // sounds).
  void setAmplitude(double amplitude) { amplitude_ = static_cast<float>(amplitude); }

  static constexpr int kBlock = 32;  // samples made at once

 private:
  void makeBlock(bool keyDown);

  std::int32_t ramp_;
  float scale_;
  float amplitude_;
  ToneBlock tone_;
  std::int32_t level_ = 0;  // samples into the rise: 0 silent, ramp_ full
  std::array<float, kBlock> env_{};
  std::array<float, kBlock> samples_{};
  int next_ = kBlock;  // the next sample of the block to hand out
};

}  // namespace tikora
