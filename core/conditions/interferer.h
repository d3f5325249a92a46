#pragma once

#include <cstdint>
#include <string>

#include "band_conditions.h"
#include "condition_random.h"
#include "keying_track.h"

namespace tikora {

// The keying of a second station: after a random wait it sends an over of a
// few random words (calls, signal reports, abbreviations, groups) at its own
// speed, falls silent for a random while, and so on without end.
class Interferer final : public SegmentSource {
 public:
  Interferer(const InterferenceSettings& settings, std::int32_t rate, std::uint64_t seed);

  bool next(Segment& segment) override;
  // One unit of its code, and its rise and fall, in samples.
  std::int64_t unitSamples() const { return unit_; }
  std::int32_t rampSamples() const { return ramp_; }

 private:
  std::string over();
  std::string word();

  std::int32_t rate_;
  std::int64_t unit_;
  std::int32_t ramp_;
  ConditionRandom random_;
  KeyingTrack track_;
  bool waiting_ = true;  // the silence before the next over comes first
};

}  // namespace tikora
