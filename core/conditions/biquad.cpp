/*
 * Designs second-order low-pass and high-pass sections with a Q of 1/sqrt(2) from the corner's
 * angle per sample, and stores the coefficients divided by a0. A section's power gain at a
 * frequency is the ratio of the squared sizes of its numerator and denominator.
 */
#include "biquad.h"

#include <cmath>
#include <numbers>

namespace tikora {
namespace {

constexpr double kButterworthQ = std::numbers::sqrt2 / 2;

}  // namespace

// Dividing by a0 makes the leading feedback coefficient 1, so process needs no division.
Biquad::Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
    : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}

Biquad Biquad::lowPass(double cornerHz, double rate) {
  const double w = 2 * std::numbers::pi * cornerHz / rate;
  const double alpha = std::sin(w) / (2 * kButterworthQ);
  const double c = std::cos(w);
  return {(1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha};
}

Biquad Biquad::highPass(double cornerHz, double rate) {
  const double w = 2 * std::numbers::pi * cornerHz / rate;
  const double alpha = std::sin(w) / (2 * kButterworthQ);
  const double c = std::cos(w);
  return {(1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha};
}

namespace {

// |p0 + p1 z + p2 z^2|^2 for z = e^(-i omega).
double squaredSize(double p0, double p1, double p2, double cosOmega) {
  // Uses cos 2w = 2cos²w - 1, so one cosine serves both terms.
  const double cos2Omega = 2 * cosOmega * cosOmega - 1;
  return p0 * p0 + p1 * p1 + p2 * p2 + 2 * (p0 * p1 + p1 * p2) * cosOmega + 2 * p0 * p2 * cos2Omega;
}

}  // namespace

double Biquad::powerGain(double cosOmega) const {
  return squaredSize(b0_, b1_, b2_, cosOmega) / squaredSize(1, a1_, a2_, cosOmega);
}

}  // namespace tikora
