#include "waveforms.h"

#include <algorithm>
#include <cmath>

namespace tikora {
namespace {

// Nearest integer, ties to even, kept within the 16-bit range.
std::int16_t toSample(double x) {
  const double r = std::nearbyint(x);
  return static_cast<std::int16_t>(std::clamp(r, -32768.0, 32767.0));
}

// One element of n samples in entries 1 to n, with a linear rise over the
// first r entries and a linear fall over the last r + 1.
void buildElement(std::vector<std::int16_t>& buf, std::int32_t n, std::int32_t r, double a,
                  double omega) {
  if (buf.size() < static_cast<std::size_t>(n) + 1) buf.resize(static_cast<std::size_t>(n) + 1);
  for (std::int32_t i = 1; i <= n; ++i) {
    const double tone = a * std::sin(i * omega);
    double x;
    if (i < r)
      x = (tone * i) / r;
    else if (i < n - r)
      x = tone;
    else
      x = tone * (1 - static_cast<double>((i - n) + r) / r);
    buf[static_cast<std::size_t>(i)] = toSample(x);
  }
}

}  // namespace

void sintetizza(double omega, Modulo1& m, ElementBuffers& b) {
  buildElement(b.bufpunto, m.punto, m.rampa, m.ampiezza, omega);
  if (b.bufpausa.size() < static_cast<std::size_t>(m.punto) + 1)
    b.bufpausa.resize(static_cast<std::size_t>(m.punto) + 1);
  std::fill(b.bufpausa.begin() + 1, b.bufpausa.begin() + m.punto + 1, 0);
  buildElement(b.buflinea, 3 * m.punto, m.rampa, m.ampiezza, omega);
  elementBytes(m);
}

void elementBytes(Modulo1& m) {
  m.linea = 3 * m.punto;
  m.punto *= 2;
  m.linea *= 2;
}

}  // namespace tikora
