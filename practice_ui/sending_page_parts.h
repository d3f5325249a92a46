#pragma once

// What the sending page's source files share.
#include "timing.h"

namespace tikora {

// The keyer's speed is in characters per minute, a unit of 5.25 / cpm s.
inline double unitOfCpm(int cpm) { return kUnitSecondsAtOneCpm * 1000.0 / cpm; }
inline constexpr int kFirstKeyerCpm = 60;

}  // namespace tikora
