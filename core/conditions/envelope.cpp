#include "envelope.h"

#include <algorithm>

namespace tikora {

Envelope::Envelope(SegmentSource& source, std::int32_t ramp) : source_(source), ramp_(ramp) {}

bool Envelope::nextSegment() {
  if (!ended_ && source_.next(segment_)) {
    done_ = 0;
    return true;
  }
  ended_ = true;
  segment_ = {};
  done_ = 0;
  return false;
}

std::int64_t Envelope::rampOf(std::int64_t length) const {
  return std::max<std::int64_t>(1, std::min<std::int64_t>(ramp_, length / 2));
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
  if (left >= n && done_ + 1 >= rampOf(segment_.samples) &&
      done_ + n < segment_.samples - rampOf(segment_.samples)) {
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
    if (!segment_.tone) {
      std::fill(env + k, env + k + m, 0.0f);
    } else {
      silent = false;
      // Sample i (1 to L) of an element of L samples: i / r while i < r,
      // (L - i) / r from L - r on, 1 in between.
      const std::int64_t length = segment_.samples;
      const std::int64_t r = rampOf(length);
      const float scale = 1.0f / static_cast<float>(r);
      const std::int64_t last = done_ + m;
      const std::int64_t flatEnd = std::min(last + 1, length - r);
      float* out = env + k;
      std::int64_t i = done_ + 1;
      for (; i <= last && i < r; ++i) *out++ = static_cast<float>(i) * scale;
      if (i < flatEnd) {
        out = std::fill_n(out, flatEnd - i, 1.0f);
        i = flatEnd;
      }
      for (; i <= last; ++i) *out++ = static_cast<float>(length - i) * scale;
    }
    done_ += m;
    k += m;
  }
  return {n, silent ? Shape::Silent : Shape::Shaped};
}

}  // namespace tikora
