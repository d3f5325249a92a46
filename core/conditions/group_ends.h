#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "keying_rule.h"

namespace tikora {

class HandTiming;

// The end of a group in a keyed text: the samples keyed up to the end of the
// silence after it, and its characters.
struct GroupMark {
  std::int64_t at = 0;
  std::string group;
};

// Where the groups of `text` end when it is keyed with a unit of
// `unitSamples`, `gaps` and the hand (as KeyingTrack keys it; a hand of its
// own, made alike, gives the same lengths).
std::vector<GroupMark> groupEnds(std::string_view text, std::int64_t unitSamples, Gaps gaps,
                                 HandTiming* hand);

}  // namespace tikora
