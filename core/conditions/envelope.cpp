#include "envelope.h"

#include <algorithm>

namespace tikora {

Envelope::Envelope(SegmentSource& source, std::int32_t ramp) : source_(source), ramp_(ramp) {}

bool Envelope::nextSegment() {
  done_ = 0;
  if (!ended_ && source_.next(segment_)) {
    rise_ = std::max<std::int64_t>(1, std::min<std::int64_t>(ramp_, segment_.samples / 2));
    perStep_ = 1.0f / static_cast<float>(rise_);
    return true;
  }
  ended_ = true;
  segment_ = {};
  return false;
}

void Envelope::write(float* env, int m) const {
  if (!segment_.tone) {
    std::fill_n(env, m, 0.0f);
    return;
  }
  // Sample i (1 to L) of an element of L samples: i / r while i < r,
  // (L - i) / r from L - r on, 1 in between.
  const std::int64_t length = segment_.samples;
  const std::int64_t first = done_ + 1;
  const float scale = perStep_;
  const auto rising = static_cast<int>(std::clamp<std::int64_t>(rise_ - first, 0, m));
  const auto firstRising = static_cast<std::int32_t>(first);  // below rise_ when rising > 0
  for (int k = 0; k < rising; ++k) env[k] = static_cast<float>(firstRising + k) * scale;
  const auto flat = static_cast<int>(std::clamp<std::int64_t>(length - rise_ - first, rising, m));
  std::fill(env + rising, env + flat, 1.0f);
  // From there on, L - i counts down from below r.
  const auto left = static_cast<std::int32_t>(std::min<std::int64_t>(length - first - flat, rise_));
  for (int k = flat; k < m; ++k) env[k] = static_cast<float>(left - (k - flat)) * scale;
}

Envelope::Filled Envelope::fill(float* env, int n) {
  while (done_ == segment_.samples)
    if (!nextSegment()) return {0, Shape::Silent};
  // Most blocks lie inside one silence or one element's steady part.
  const std::int64_t left = segment_.samples - done_;
  if (left >= n && !segment_.tone) {
    done_ += n;
    return {n, Shape::Silent};
  }
  if (left >= n && done_ + 1 >= rise_ && done_ + n < segment_.samples - rise_) {
    done_ += n;
    return {n, Shape::Flat};
  }
  int k = 0;
  bool silent = true;
  while (k < n) {
    if (done_ == segment_.samples && !nextSegment()) {
      std::fill(env + k, env + n, 0.0f);
      return {k, silent ? Shape::Silent : Shape::Shaped};
    }
    const int m = static_cast<int>(std::min<std::int64_t>(n - k, segment_.samples - done_));
    write(env + k, m);
    silent = silent && !segment_.tone;
    done_ += m;
    k += m;
  }
  return {n, silent ? Shape::Silent : Shape::Shaped};
}

}  // namespace tikora
