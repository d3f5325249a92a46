/*
 * Makes the band's noise once and replays it. A band-pass around the tone filters white noise,
 * which is then scaled to the asked mean square and kept both as floats and as limited 16-bit
 * samples. next hands out pointers into that table when a request lies within one stretch and no
 * fade is pending. Otherwise add sums the table into scratch, cross-fading from where the previous
 * stretch ended. bandShare reads the same filter's response.
 */
#include "band_noise.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "biquad.h"
#include "block_mix.h"

namespace tikora {
namespace {

// A table of 2 * rate samples: 16000 at 8000 samples a second.
constexpr double kTableSeconds = 2;
constexpr std::size_t kSettleSamples = 2048;  // the filter forgets its start
constexpr int kResponsePoints = 1024;
constexpr double kHalfPassband = 600;
constexpr double kHalfBand = 250;

struct Passband {
  double low;
  double high;
};

// The passband is clamped to at least 30 Hz and at most 0.45 of the rate. A 300 Hz tone gets 30 to
// 900 Hz; a 3800 Hz tone at 8000 a second gets 3200 to 3600 Hz.
Passband passbandAround(double toneHz, std::int32_t rate) {
  return {std::max(30.0, toneHz - kHalfPassband), std::min(0.45 * rate, toneHz + kHalfPassband)};
}

// Two high-pass and two low-pass sections.
std::array<Biquad, 4> passbandFilter(double toneHz, std::int32_t rate) {
  const Passband p = passbandAround(toneHz, rate);
  return {Biquad::highPass(p.low, rate), Biquad::highPass(p.low, rate),
          Biquad::lowPass(p.high, rate), Biquad::lowPass(p.high, rate)};
}

}  // namespace

// Sums the cascade's power gain at 1024 evenly spaced frequencies from 0 to half the rate, each
// taken at the middle of its bin. The bins all have the same width, so the width cancels in the
// ratio and is never multiplied in.
double BandNoise::bandShare(double toneHz, std::int32_t rate) {
  const std::array<Biquad, 4> filter = passbandFilter(toneHz, rate);
  const double step = std::numbers::pi / kResponsePoints;  // radians per sample
  // cos((k + 1/2) step) by the recurrence c(k+1) = 2 cos(step) c(k) - c(k-1).
  const double twiceCosStep = 2 * std::cos(step);
  double before = std::cos(-step / 2);
  double now = std::cos(step / 2);
  double all = 0;
  double band = 0;
  for (int k = 0; k < kResponsePoints; ++k) {
    const double hz = (k + 0.5) * step * rate / (2 * std::numbers::pi);
    double p = 1;
    for (const Biquad& b : filter) p *= b.powerGain(now);
    all += p;
    if (std::abs(hz - toneHz) <= kHalfBand) band += p;
    const double next = twiceCosStep * now - before;
    before = now;
    now = next;
  }
  return all > 0 ? band / all : 0;
}

BandNoise::BandNoise(double toneHz, std::int32_t rate, double power, std::uint64_t seed,
                     const SoftLimiter& limiter)
    : rate_(rate),
      random_(seed, ConditionRandom::Stream::Noise),
      table_(static_cast<std::size_t>(kTableSeconds * rate)),
      samples_(table_.size()),
      power_(power) {
  // White noise, through the filter; its first samples, while the filter
  // forgets its start, are left out.
  std::vector<double> noise(kSettleSamples + table_.size());
  for (std::size_t k = 0; k + 1 < noise.size(); k += 2) {
    // Each sample the sum of two uniform values of 16 bits: two samples from
    // one draw.
    const std::uint64_t bits = random_.bits();
    // Subtracting 0xffff centres the sum of two values of 0 to 0xffff on zero, giving -0xffff to
    // 0xffff.
    noise[k] = static_cast<double>((bits & 0xffff) + (bits >> 16 & 0xffff)) - 0xffff;
    noise[k + 1] = static_cast<double>((bits >> 32 & 0xffff) + (bits >> 48)) - 0xffff;
  }
  // The sections' states in locals, where they stay in registers: the four
  // sections then work on neighbouring samples at once.
  const std::array<Biquad, 4> filter = passbandFilter(toneHz, rate);
  Biquad::State s0, s1, s2, s3;
  for (double& y : noise)
    y = filter[3].process(s3,
                          filter[2].process(s2, filter[1].process(s1, filter[0].process(s0, y))));
  const auto kept = noise.begin() + kSettleSamples;
  double sum = 0;
  for (auto y = kept; y != noise.end(); ++y) sum += *y * *y;
  const double meanSquare = sum / static_cast<double>(table_.size());
  // Scales the kept noise so its mean square is power_; an all-zero run gives gain 0 instead of a
  // division by zero.
  const double gain = meanSquare > 0 ? std::sqrt(power_ / meanSquare) : 0;
  std::transform(kept, noise.end(), table_.begin(),
                 [gain](double y) { return static_cast<float>(gain * y); });
  // The table goes alone through the same mix routine, so the samples next hands out match what a
  // noise-only block would give.
  BlockSignals alone;
  alone.noise = table_.data();
  mixToSamples(alone, limiter, samples_.data(), static_cast<int>(table_.size()));

  // Gives 10 ms of fade, at least one sample: 80 samples at 8000 a second.
  const std::size_t fade = std::max<std::size_t>(1, static_cast<std::size_t>(rate / 100));
  for (std::size_t k = 0; k < fade; ++k) {
    // sin squared plus cos squared is 1 at each step, so the fade keeps the power constant; the
    // half-sample offset keeps both curves off exactly 0 and 1.
    const double angle = std::numbers::pi / 2 * (k + 0.5) / fade;
    fadeIn_.push_back(static_cast<float>(std::sin(angle)));
    fadeOut_.push_back(static_cast<float>(std::cos(angle)));
  }
  nextStretch();
  // No stretch comes before the first, so its fade is marked done.
  faded_ = fadeIn_.size();  // the first stretch starts without a fade
}

void BandNoise::nextStretch() {
  const auto length = static_cast<std::size_t>(random_.between(0.25, 1.0) * rate_);
  // Leaves fade samples after the stretch's end, because the next stretch's cross-fade keeps
  // reading there. At 8000 a second, an 8000-sample stretch in the 16000-sample table with an
  // 80-sample fade may start anywhere up to 7920.
  const std::size_t room = table_.size() - length - fadeIn_.size();
  previous_ = at_;
  at_ = static_cast<std::size_t>(random_.uniform() * static_cast<double>(room));
  left_ = length;
  faded_ = 0;
}

BandNoise::Block BandNoise::next(int n, float* scratch) {
  const auto count = static_cast<std::size_t>(n);
  // When left_ equals count, the stretch ends exactly here. The next call then finds left_ below
  // count and goes through add, which picks a new stretch.
  if (faded_ == fadeIn_.size() && left_ >= count) {
    const Block block{table_.data() + at_, samples_.data() + at_};
    at_ += count;
    left_ -= count;
    return block;
  }
  std::fill_n(scratch, n, 0.0f);
  add(scratch, n);
  // No 16-bit samples here, since the limited table does not hold the cross-faded sum.
  return {scratch, nullptr};
}

void BandNoise::add(float* x, int n) {
  auto count = static_cast<std::size_t>(n);
  while (count > 0) {
    if (left_ == 0) nextStretch();
    const float* now = table_.data() + at_;
    std::size_t m = std::min(count, left_);
    if (faded_ < fadeIn_.size()) {
      // Stops this step at the fade's end, so the rest of the stretch is added plainly.
      m = std::min(m, fadeIn_.size() - faded_);
      const float* before = table_.data() + previous_;
      const float* in = fadeIn_.data() + faded_;
      const float* out = fadeOut_.data() + faded_;
      for (std::size_t i = 0; i < m; ++i) x[i] += in[i] * now[i] + out[i] * before[i];
      faded_ += m;
      previous_ += m;
    } else {
      for (std::size_t i = 0; i < m; ++i) x[i] += now[i];
    }
    at_ += m;
    left_ -= m;
    x += m;
    count -= m;
  }
}

}  // namespace tikora
