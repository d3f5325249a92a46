#pragma once

#include <cstdint>

#include "soft_limiter.h"
#include "tone_block.h"

namespace tikora {

// The signals of a block of the band mix; each may be null, for silence.
struct BlockSignals {
  const ToneShare* wanted = nullptr;  // with its level from its from and step
  const ToneShare* other = nullptr;   // its level in its a and b alone (from and step unused)
  const float* noise = nullptr;
};

// out[k] = the nearest whole number (halves away from zero) to the
// limiter's limit of the signals' sum at sample k, for k < n, in one pass
// over the block: the plain sums first, then, in a block with any value
// beyond the knee, those values through the limiter.
void mixToSamples(const BlockSignals& signals, const SoftLimiter& limiter, std::int16_t* out,
                  int n);

}  // namespace tikora
