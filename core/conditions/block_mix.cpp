#include "block_mix.h"

#include <algorithm>
#include <cmath>

#include "wide_loops.h"

namespace tikora {
namespace {

// How a tone is present in a block.
enum class Presence { Silent, Flat, Shaped };

// The sum of a block's signals at sample k, with the same operations, in the
// same order, wherever it is taken.
template <Presence kWanted, Presence kOther, bool kNoise>
class BlockSum {
 public:
  explicit BlockSum(const BlockSignals& s)
      : wc_(kWanted != Presence::Silent ? s.wanted->cos : nullptr),
        ws_(kWanted != Presence::Silent ? s.wanted->sin : nullptr),
        wr_(kWanted != Presence::Silent ? s.wanted->ramp : nullptr),
        we_(kWanted == Presence::Shaped ? s.wanted->env : nullptr),
        wa_(kWanted != Presence::Silent ? s.wanted->a : 0),
        wb_(kWanted != Presence::Silent ? s.wanted->b : 0),
        from_(kWanted != Presence::Silent ? s.wanted->from : 0),
        step_(kWanted != Presence::Silent ? s.wanted->step : 0),
        oc_(kOther != Presence::Silent ? s.other->cos : nullptr),
        os_(kOther != Presence::Silent ? s.other->sin : nullptr),
        oe_(kOther == Presence::Shaped ? s.other->env : nullptr),
        oa_(kOther != Presence::Silent ? s.other->a : 0),
        ob_(kOther != Presence::Silent ? s.other->b : 0),
        noise_(s.noise) {}

  [[gnu::always_inline]] float at(int k) const {
    float y = 0;
    if constexpr (kWanted != Presence::Silent) {
      float gain = from_ + step_ * wr_[k];
      if constexpr (kWanted == Presence::Shaped) gain *= we_[k];
      y = gain * (wa_ * wc_[k] + wb_ * ws_[k]);
    }
    if constexpr (kOther != Presence::Silent) {
      float t = oa_ * oc_[k] + ob_ * os_[k];
      if constexpr (kOther == Presence::Shaped) t *= oe_[k];
      y = kWanted != Presence::Silent ? y + t : t;
    }
    if constexpr (kNoise) y = kWanted != Presence::Silent || kOther != Presence::Silent
                                  ? y + noise_[k]
                                  : noise_[k];
    return y;
  }

 private:
  const float* __restrict wc_;
  const float* __restrict ws_;
  const float* __restrict wr_;
  const float* __restrict we_;
  float wa_, wb_, from_, step_;
  const float* __restrict oc_;
  const float* __restrict os_;
  const float* __restrict oe_;
  float oa_, ob_;
  const float* __restrict noise_;
};

template <Presence kWanted, Presence kOther, bool kNoise>
[[gnu::always_inline]] inline void mixed(const BlockSignals& s, const SoftLimiter& limiter,
                                         std::int16_t* __restrict out, int n) {
  const BlockSum<kWanted, kOther, kNoise> sum(s);
  const float knee = limiter.knee();
  int over = 0;
  for (int k = 0; k < n; ++k) {
    const float y = sum.at(k);
    over += std::abs(y) > knee ? 1 : 0;
    out[k] = SoftLimiter::nearest(y);
  }
  if (over == 0) return;
  for (int k = 0; k < n; ++k) {
    const float y = sum.at(k);
    if (std::abs(y) > knee) out[k] = SoftLimiter::nearest(limiter.limit(y));
  }
}

Presence presence(const ToneShare* tone) {
  return !tone ? Presence::Silent : tone->env ? Presence::Shaped : Presence::Flat;
}

template <Presence kWanted, Presence kOther>
[[gnu::always_inline]] inline void withNoise(const BlockSignals& s, const SoftLimiter& limiter,
                                             std::int16_t* out, int n) {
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

}  // namespace

// Each mix of signals has its own loop, every one of them built for both
// processors.
TIKORA_WIDE_LOOPS void mixToSamples(const BlockSignals& s, const SoftLimiter& limiter,
                                    std::int16_t* out, int n) {
  switch (presence(s.wanted)) {
    case Presence::Silent:
      return withOther<Presence::Silent>(s, limiter, out, n);
    case Presence::Flat:
      return withOther<Presence::Flat>(s, limiter, out, n);
    case Presence::Shaped:
      return withOther<Presence::Shaped>(s, limiter, out, n);
  }
}

}  // namespace tikora
