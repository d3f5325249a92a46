/*
 * The curve draws knots only when a sample reaches the current step's end. at gives the
 * raised-cosine level between the step's two values.
 */
#include "smooth_curve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tikora {

SmoothCurve::SmoothCurve(double start, NextKnot next)
    : next_(std::move(next)), from_(start), to_(start) {}

void SmoothCurve::passKnots(std::int64_t n) {
  while (n >= end_) {
    const Knot k = next_();
    from_ = to_;
    to_ = k.value;
    begin_ = end_;
    // A knot of under 1 sample is stretched to 1, so the loop ends and perSample_ stays finite.
    end_ = begin_ + std::max<std::int64_t>(1, k.samples);
  }
  perSample_ = 1 / static_cast<double>(end_ - begin_);
}

double SmoothCurve::at(std::int64_t n) {
  const Place p = place(n);
  return p.from + (p.to - p.from) * (1 - std::cos(std::numbers::pi * p.x)) / 2;
}

}  // namespace tikora
