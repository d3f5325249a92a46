#include "keying_track.h"

#include "hand_timing.h"
#include "morse.h"

namespace tikora {

KeyingTrack::KeyingTrack(std::int64_t unitSamples, Gaps gaps, HandTiming* hand)
    : unit_(unitSamples), gaps_(gaps), hand_(hand) {}

void KeyingTrack::setText(std::string text) {
  text_ = std::move(text);
  at_ = 0;
  element_ = 0;
  gapDue_ = false;
}

Segment KeyingTrack::take(bool tone, std::int64_t nominal) {
  const std::int64_t samples = hand_ ? hand_->length(nominal, position_) : nominal;
  position_ += samples;
  return {tone, samples};
}

bool KeyingTrack::next(Segment& segment) {
  while (at_ < text_.size()) {
    const std::string_view elements = morse(text_[at_]);
    if (elements.empty()) {  // a space alone, or a character without a code
      ++at_;
      if (text_[at_ - 1] == ' ' && gaps_.afterGroup > 0) {
        segment = take(false, gaps_.afterGroup);
        return true;
      }
      continue;
    }
    if (gapDue_) {
      gapDue_ = false;
      segment = take(false, unit_);
      return true;
    }
    if (element_ < elements.size()) {
      const bool dash = elements[element_++] == '-';
      gapDue_ = element_ < elements.size();
      segment = take(true, dash ? 3 * unit_ : unit_);
      return true;
    }
    // After the character: its gap, and the more after a group when a space
    // follows, as one silence.
    ++at_;
    element_ = 0;
    std::int64_t gap = gaps_.afterCharacter;
    for (; at_ < text_.size() && text_[at_] == ' '; ++at_) gap += gaps_.afterGroup;
    if (gap > 0) {
      segment = take(false, gap);
      return true;
    }
  }
  return false;
}

}  // namespace tikora
