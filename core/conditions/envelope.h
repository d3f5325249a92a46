#pragma once

#include <cstdint>

#include "keying_track.h"

namespace tikora {

// The keying envelope of a signal, block by block: 0 in silence, 1 in tone,
// with a straight rise over the first `ramp` samples of every element and a
// fall over its last ones, as the prebuilt elements have (shorter for an
// element too short for them).
class Envelope {
 public:
  Envelope(SegmentSource& source, std::int32_t ramp);

  enum class Shape {
    Silent,  // no tone in the block: the envelope is 0 throughout
    Flat,    // all of the block inside one element's steady part: 1 throughout
    Shaped,  // anything else: the envelope is written
  };
  struct Filled {
    int samples;  // how many the signal still had: less than asked only at its end
    Shape shape;
  };
  // The envelope of the next `n` samples, written into `env[0..n)` when it
  // is Shaped (after the end of the signal it is silence).
  Filled fill(float* env, int n);

 private:
  bool nextSegment();
  // Writes the segment's next `m` samples.
  void write(float* env, int m) const;

  SegmentSource& source_;
  std::int32_t ramp_;
  Segment segment_;
  std::int64_t rise_ = 1;  // the segment's ramp, in samples
  float perStep_ = 1;      // 1 / rise_
  std::int64_t done_ = 0;  // samples of the segment already filled
  bool ended_ = false;
};

}  // namespace tikora
