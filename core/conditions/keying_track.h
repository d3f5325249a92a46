#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "keying_rule.h"

namespace tikora {

class HandTiming;

// A stretch of the keyed signal: tone or silence, in samples.
struct Segment {
  // What a stretch of a keyed text is: one of its elements, the unit between
  // two elements, the gap after a character, or the gap after a group (with
  // the gap after the group's last character when the track joins them).
  enum class Kind : std::uint8_t { Dot, Dash, BetweenElements, AfterCharacter, AfterGroup };

  bool tone = false;
  std::int64_t samples = 0;
  Kind kind = Kind::AfterGroup;
};

// Where the stretches of a keyed signal come from.
class SegmentSource {
 public:
  virtual ~SegmentSource() = default;
  // The next stretch; false when the signal has ended.
  virtual bool next(Segment& segment) = 0;
};

// The one walk of a text keyed in Morse code: a dot of one unit, a dash of
// three, one unit between the elements of a character, then the gap after a
// character, and for every space the gap after a group. Joined, the gap
// after a character and those of the spaces right after it come as one
// silence, and a gap that is not longer than nothing is left out; one by
// one, every gap comes as it is, one stretch for each space.
// With a hand, every element and every silence takes the hand's length.
class KeyingTrack final : public SegmentSource {
 public:
  enum class Silences { Joined, OneByOne };

  KeyingTrack(std::int64_t unitSamples, Gaps gaps, HandTiming* hand = nullptr,
              Silences silences = Silences::Joined);

  // Starts keying `text` (its characters and spaces), from where the
  // previous text ended.
  void setText(std::string text);
  // The silences after characters and groups from now on.
  void setGaps(Gaps gaps) { gaps_ = gaps; }
  bool next(Segment& segment) override;
  // Samples handed out so far.
  std::int64_t position() const { return position_; }

 private:
  // The next stretch of the walk at its nominal length, every gap on its own.
  bool step(Segment& segment);

  std::int64_t unit_;
  Gaps gaps_;
  HandTiming* hand_;
  Silences silences_;
  std::string text_;
  std::size_t at_ = 0;       // the character being keyed
  std::size_t element_ = 0;  // its next element
  bool gapDue_ = false;      // the silence before that element comes first
  std::int64_t position_ = 0;
};

}  // namespace tikora
