#pragma once

#include <cstdint>

#include "soft_limiter.h"
#include "tone_block.h"

namespace tikora {

// The wanted tone's level is taken as straight along stretches of this many
// samples.
inline constexpr int kLevelStretch = 256;

// The signals of a block of the band mix; each may be null, for silence.
struct BlockSignals {
  const ToneShare* wanted = nullptr;  // with its level from its from and step
  const ToneShare* other = nullptr;   // its level in its a and b alone (no from and step)
  const float* noise = nullptr;
};

// out[k] = the limiter's nearest whole number to the parts' sum at sample
// k, for k < n, in one pass over the block: the plain sums first, then, in a
// block with any sum beyond the knee, those sums through the limiter.
void mixToSamples(const BlockSignals& parts, const SoftLimiter& limiter, std::int16_t* out, int n);

// The same, built for the baseline processor and for one with AVX2 (when
// wideMixRuns(); else built alike); mixToSamples picks the one the processor
// runs. Both give the same bytes.
void mixToSamplesBaseline(const BlockSignals& parts, const SoftLimiter& limiter, std::int16_t* out,
                          int n);
void mixToSamplesWide(const BlockSignals& parts, const SoftLimiter& limiter, std::int16_t* out,
                      int n);
bool wideMixRuns();

}  // namespace tikora
