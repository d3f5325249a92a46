/*
 * Turns a block's tone and noise signals into 16-bit samples. Each of the 18 mixes of wanted,
 * other and noise gets its own inlined loop, chosen once per block by nested switches. Each
 * 256-sample stretch is mixed in two passes. The first rounds every sum and notes the range; only
 * if that range passes the knee are the sums recomputed by the same StretchSum and those beyond
 * the knee replaced by the limiter's output. The same code is compiled for a baseline and a wide
 * target, and mixToSamples picks one once.
 */
#include "block_mix.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "wide_loops.h"

namespace tikora {
namespace {

// How a tone is present in a block.
enum class Presence { Silent, Flat, Shaped };

// k for every sample k of a stretch.
const std::array<float, kLevelStretch> kRamp = [] {
  // With from and step, the wanted level along a stretch is from + step * k: from 0.5 and step
  // 0.001 give 0.51 at sample 10.
  std::array<float, kLevelStretch> ramp{};
  for (int k = 0; k < kLevelStretch; ++k) ramp[static_cast<std::size_t>(k)] = static_cast<float>(k);
  return ramp;
}();

// The sum of the signals at sample k of a stretch, with the same
// operations, in the same order, wherever it is taken.
template <Presence kWanted, Presence kOther, bool kNoise>
class StretchSum {
 public:
  static constexpr bool kAnyTone = kWanted != Presence::Silent || kOther != Presence::Silent;

  // Pointers start at the stretch's first sample. Parts a mix lacks stay null and are never read,
  // because their branches are compiled out.
  StretchSum(const BlockSignals& s, int first, int stretch)
      : wc_(kWanted != Presence::Silent ? s.wanted->cos + first : nullptr),
        ws_(kWanted != Presence::Silent ? s.wanted->sin + first : nullptr),
        we_(kWanted == Presence::Shaped ? s.wanted->env + first : nullptr),
        wa_(kWanted != Presence::Silent ? s.wanted->a : 0),
        wb_(kWanted != Presence::Silent ? s.wanted->b : 0),
        from_(kWanted != Presence::Silent ? s.wanted->from[stretch] : 0),
        step_(kWanted != Presence::Silent ? s.wanted->step[stretch] : 0),
        oc_(kOther != Presence::Silent ? s.other->cos + first : nullptr),
        os_(kOther != Presence::Silent ? s.other->sin + first : nullptr),
        oe_(kOther == Presence::Shaped ? s.other->env + first : nullptr),
        oa_(kOther != Presence::Silent ? s.other->a : 0),
        ob_(kOther != Presence::Silent ? s.other->b : 0),
        noise_(kNoise ? s.noise + first : nullptr) {}

  [[gnu::always_inline]] float at(int k) const {
    float y = 0;
    if constexpr (kWanted != Presence::Silent) {
      // The stretch's straight-line level, times the envelope when shaped, scales the wanted
      // tone's a cos + b sin.
      float gain = from_ + step_ * kRamp[static_cast<std::size_t>(k)];
      if constexpr (kWanted == Presence::Shaped) gain *= we_[k];
      y = gain * (wa_ * wc_[k] + wb_ * ws_[k]);
    }
    if constexpr (kOther != Presence::Silent) {
      float t = oa_ * oc_[k] + ob_ * os_[k];
      if constexpr (kOther == Presence::Shaped) t *= oe_[k];
      // A silent part adds no operation at all, rather than adding zero.
      y = kWanted != Presence::Silent ? y + t : t;
    }
    if constexpr (kNoise) y = kAnyTone ? y + noise_[k] : noise_[k];
    return y;
  }

 private:
  const float* __restrict wc_;
  const float* __restrict ws_;
  const float* __restrict we_;
  float wa_, wb_, from_, step_;
  const float* __restrict oc_;
  const float* __restrict os_;
  const float* __restrict oe_;
  float oa_, ob_;
  const float* __restrict noise_;
};

constexpr std::int32_t kRounderBits = SoftLimiter::kRounderBits;

template <Presence kWanted, Presence kOther, bool kNoise>
[[gnu::always_inline]] inline void mixStretch(const BlockSignals& s, const SoftLimiter& limiter,
                                              std::int16_t* __restrict out, int first, int stretch,
                                              int n) {
  const StretchSum<kWanted, kOther, kNoise> sum(s, first, stretch);
  out += first;
  // The sums' rounded bits, and their range: one beyond the knee's whole
  // number, or beyond 2^22, lies outside.
  std::int32_t high = kRounderBits;
  std::int32_t low = kRounderBits;
  for (int k = 0; k < n; ++k) {
    const std::int32_t bits = SoftLimiter::roundedBits(sum.at(k));
    high = std::max(high, bits);
    low = std::min(low, bits);
    // Every rounded sum is stored now; those beyond the knee are overwritten below.
    out[k] = static_cast<std::int16_t>(bits);
  }
  const auto knee = static_cast<std::int64_t>(limiter.knee());
  // With a knee of 30000 and rounded sums from -12000 to 29000, the stretch is done after one
  // pass.
  if (std::int64_t{high} - kRounderBits <= knee && kRounderBits - std::int64_t{low} <= knee) return;
  for (int k = 0; k < n; ++k) {
    // Recomputes the sum rather than keeping it; StretchSum does the same operations, so this is
    // the value already rounded.
    const float y = sum.at(k);
    const std::int64_t whole = std::int64_t{SoftLimiter::roundedBits(y)} - kRounderBits;
    if (whole > knee || whole < -knee) out[k] = SoftLimiter::nearest(limiter.limit(y));
  }
}

template <Presence kWanted, Presence kOther, bool kNoise>
[[gnu::always_inline]] inline void mixed(const BlockSignals& s, const SoftLimiter& limiter,
                                         std::int16_t* out, int n) {
  // Stretch indices match the wanted tone's from and step arrays, and the last stretch may be
  // shorter: n = 1000 gives 256, 256, 256 and 232.
  for (int first = 0, stretch = 0; first < n; first += kLevelStretch, ++stretch)
    mixStretch<kWanted, kOther, kNoise>(s, limiter, out, first, stretch,
                                        std::min(kLevelStretch, n - first));
}

Presence presence(const ToneShare* tone) {
  return !tone ? Presence::Silent : tone->env ? Presence::Shaped : Presence::Flat;
}

template <Presence kWanted, Presence kOther>
[[gnu::always_inline]] inline void withNoise(const BlockSignals& s, const SoftLimiter& limiter,
                                             std::int16_t* out, int n) {
  // Noise is checked at run time; with no tone and no noise the block is filled with zeros without
  // a loop.
  if (s.noise)
    mixed<kWanted, kOther, true>(s, limiter, out, n);
  else if constexpr (kWanted == Presence::Silent && kOther == Presence::Silent)
    std::fill_n(out, n, std::int16_t{0});
  else
    mixed<kWanted, kOther, false>(s, limiter, out, n);
}

template <Presence kWanted>
[[gnu::always_inline]] inline void withOther(const BlockSignals& s, const SoftLimiter& limiter,
                                             std::int16_t* out, int n) {
  switch (presence(s.other)) {
    case Presence::Silent:
      return withNoise<kWanted, Presence::Silent>(s, limiter, out, n);
    case Presence::Flat:
      return withNoise<kWanted, Presence::Flat>(s, limiter, out, n);
    case Presence::Shaped:
      return withNoise<kWanted, Presence::Shaped>(s, limiter, out, n);
  }
}

// Each mix of signals has its own loop.
[[gnu::always_inline]] inline void mixAny(const BlockSignals& s, const SoftLimiter& limiter,
                                          std::int16_t* out, int n) {
  // Dispatches on the wanted tone, then the other, then noise, so no per-sample branch remains.
  switch (presence(s.wanted)) {
    case Presence::Silent:
      return withOther<Presence::Silent>(s, limiter, out, n);
    case Presence::Flat:
      return withOther<Presence::Flat>(s, limiter, out, n);
    case Presence::Shaped:
      return withOther<Presence::Shaped>(s, limiter, out, n);
  }
}

}  // namespace

void mixToSamplesBaseline(const BlockSignals& parts, const SoftLimiter& limiter, std::int16_t* out,
                          int n) {
  mixAny(parts, limiter, out, n);
}

TIKORA_WIDE_TARGET void mixToSamplesWide(const BlockSignals& parts, const SoftLimiter& limiter,
                                         std::int16_t* out, int n) {
  mixAny(parts, limiter, out, n);
}

bool wideMixRuns() { return TIKORA_WIDE_RUNS(); }

void mixToSamples(const BlockSignals& parts, const SoftLimiter& limiter, std::int16_t* out, int n) {
  // Asked once, on the first call; a static local is initialised by one thread even if several
  // call at once.
  static const bool wide = wideMixRuns();
  if (wide)
    mixToSamplesWide(parts, limiter, out, n);
  else
    mixToSamplesBaseline(parts, limiter, out, n);
}

}  // namespace tikora
