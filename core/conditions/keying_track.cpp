/*
 * A text is walked one character at a time. step gives each element, the unit after it when
 * another follows, and each gap at its nominal length. next joins silences, drops empty ones and
 * applies the hand's length before adding the samples to position_. setText restarts the walk but
 * keeps position_, so a hand's drift carries on across texts.
 */
#include "keying_track.h"

#include "hand_timing.h"
#include "morse.h"

namespace tikora {

KeyingTrack::KeyingTrack(std::int64_t unitSamples, Gaps gaps, HandTiming* hand, Silences silences)
    : unit_(unitSamples), gaps_(gaps), hand_(hand), silences_(silences) {}

void KeyingTrack::setText(std::string text) {
  text_ = std::move(text);
  at_ = 0;
  element_ = 0;
  gapDue_ = false;
}

bool KeyingTrack::step(Segment& segment) {
  using Kind = Segment::Kind;
  while (at_ < text_.size()) {
    const char c = text_[at_];
    const std::string_view elements = morse(c);
    if (elements.empty()) {  // a space, or a character without a code
      ++at_;
      // A character without a code is skipped with no silence; only a space gives one.
      if (c != ' ') continue;
      segment = {false, gaps_.afterGroup, Kind::AfterGroup};
      return true;
    }
    // gapDue_ is set only when another element follows, so the last element goes straight on to
    // the gap after the character.
    if (gapDue_) {
      gapDue_ = false;
      segment = {false, kUnitsBetweenElements * unit_, Kind::BetweenElements};
      return true;
    }
    // A code of ".-" takes four calls: dot, the unit between, dash, then the gap after the
    // character.
    if (element_ < elements.size()) {
      const bool dash = elements[element_++] == '-';
      gapDue_ = element_ < elements.size();
      segment = dash ? Segment{true, kDashUnits * unit_, Kind::Dash}
                     : Segment{true, kDotUnits * unit_, Kind::Dot};
      return true;
    }
    ++at_;
    element_ = 0;
    segment = {false, gaps_.afterCharacter, Kind::AfterCharacter};
    return true;
  }
  return false;
}

bool KeyingTrack::next(Segment& segment) {
  for (;;) {
    if (!step(segment)) return false;
    if (silences_ == Silences::Joined && !segment.tone &&
        segment.kind != Segment::Kind::BetweenElements) {
      // The gap after a character and the spaces right after it as one
      // silence; none at all when that is not longer than nothing.
      if (segment.kind == Segment::Kind::AfterCharacter)
        for (; at_ < text_.size() && text_[at_] == ' '; ++at_) {
          segment.samples += gaps_.afterGroup;
          segment.kind = Segment::Kind::AfterGroup;
        }
      // A joined silence of 0 or fewer samples is skipped.
      if (segment.samples <= 0) continue;
    }
    // position_ still holds where this segment starts, which is the sample the hand's drift is
    // read at.
    if (hand_) segment.samples = hand_->length(segment.samples, position_);
    position_ += segment.samples;
    return true;
  }
}

}  // namespace tikora
