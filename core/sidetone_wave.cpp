#include "sidetone_wave.h"

#include <algorithm>
#include <cmath>

#include "timing.h"

namespace tikora {
namespace {

// The timing rule needs a speed; the tone and the ramp do not depend on it.
constexpr double kAnyCpm = 60;

std::int32_t rampOf(double frequencyHz, double riseFallMs, std::int32_t rate) {
  return std::max(1, calcolaTempi(kAnyCpm, frequencyHz, riseFallMs, rate).rampa);
}

}  // namespace

SidetoneWave::SidetoneWave(double frequencyHz, double riseFallMs, std::int32_t rate,
                           double amplitude)
    : ramp_(rampOf(frequencyHz, riseFallMs, rate)),
      scale_(1.0f / static_cast<float>(ramp_)),
      amplitude_(static_cast<float>(amplitude)),
      tone_(calcolaTempi(kAnyCpm, frequencyHz, riseFallMs, rate).omega, kBlock) {}

void SidetoneWave::fill(std::int16_t* out, int n, bool keyDown) {
  for (int k = 0; k < n; ++k) {
    if (next_ == kBlock) makeBlock(keyDown);
    const float x = samples_[static_cast<std::size_t>(next_++)];
    out[k] = static_cast<std::int16_t>(std::clamp(std::nearbyint(x), -32768.0f, 32767.0f));
  }
}

// Sample i of the rise is at i / ramp, as in an element of an exercise; the
// fall walks the same steps back.
void SidetoneWave::makeBlock(bool keyDown) {
  for (float& e : env_) {
    level_ = keyDown ? std::min(level_ + 1, ramp_) : std::max(level_ - 1, 0);
    e = static_cast<float>(level_) * scale_;
  }
  tone_.put(samples_.data(), env_.data(), kBlock, amplitude_, 0.0f);
  tone_.advance();
  next_ = 0;
}

}  // namespace tikora
