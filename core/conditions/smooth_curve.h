#pragma once

#include <cstdint>
#include <functional>

namespace tikora {

// A level that moves from knot to knot along raised-cosine steps, so that it
// and its slope stay continuous: fading and the drift of a hand's speed.
class SmoothCurve {
 public:
  struct Knot {
    double value;          // reached at the knot
    std::int64_t samples;  // from the previous knot (at least 1)
  };
  using NextKnot = std::function<Knot()>;

  SmoothCurve(double start, NextKnot next);

  // The level at sample `n`; `n` never goes back.
  double at(std::int64_t n);
  // Where sample `n` lies: on the step from the knot of value `from` to the
  // one of value `to`, the share `x` (0 to 1) of the way along it; the
  // level is from + (to - from) (1 - cos(pi x)) / 2. `n` never goes back.
  struct Place {
    double from;
    double to;
    double x;
  };
  Place place(std::int64_t n) {
    if (n >= end_) passKnots(n);
    return {from_, to_, static_cast<double>(n - begin_) * perSample_};
  }

 private:
  // Moves on to the step that holds sample `n`.
  void passKnots(std::int64_t n);

  NextKnot next_;
  double from_;
  double to_;
  std::int64_t begin_ = 0;
  std::int64_t end_ = 0;
  double perSample_ = 0;  // 1 / (end_ - begin_)
};

}  // namespace tikora
