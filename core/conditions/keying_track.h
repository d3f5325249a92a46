#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "keyer.h"

namespace tikora {

class HandTiming;

// A stretch of the keyed signal: tone or silence, in samples.
struct Segment {
  bool tone = false;
  std::int64_t samples = 0;
};

// Where the stretches of a keyed signal come from.
class SegmentSource {
 public:
  virtual ~SegmentSource() = default;
  // The next stretch; false when the signal has ended.
  virtual bool next(Segment& segment) = 0;
};

// The stretches of a text keyed in Morse code: a dot of one unit, a dash of
// three, one unit between the elements of a character, then the gap after a
// character, and after the last character of a group the more after a group.
// With a hand, every element and every silence takes the hand's length.
class KeyingTrack final : public SegmentSource {
 public:
  KeyingTrack(std::int64_t unitSamples, Gaps gaps, HandTiming* hand = nullptr);

  // Starts keying `text` (its characters and spaces), from where the
  // previous text ended.
  void setText(std::string text);
  // The silences after characters and groups from now on.
  void setGaps(Gaps gaps) { gaps_ = gaps; }
  bool next(Segment& segment) override;
  // Samples handed out so far.
  std::int64_t position() const { return position_; }

 private:
  Segment take(bool tone, std::int64_t nominal);

  std::int64_t unit_;
  Gaps gaps_;
  HandTiming* hand_;
  std::string text_;
  std::size_t at_ = 0;       // the character being keyed
  std::size_t element_ = 0;  // its next element
  bool gapDue_ = false;      // the silence before that element comes first
  std::int64_t position_ = 0;
};

}  // namespace tikora
