#include "biquad.h"

#include <cmath>
#include <numbers>

namespace tikora {
namespace {

constexpr double kButterworthQ = std::numbers::sqrt2 / 2;

}  // namespace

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

std::complex<double> Biquad::response(std::complex<double> delay) const {
  const std::complex<double> z1 = delay;
  const std::complex<double> z2 = z1 * z1;
  return (b0_ + b1_ * z1 + b2_ * z2) / (1.0 + a1_ * z1 + a2_ * z2);
}

}  // namespace tikora
