#include "timing.h"

#include <cmath>
#include <limits>

namespace tikora {

Tempi calcolaTempi(double cpm, double frequenza, double salitaMs, std::int32_t fcamp) {
  Tempi t;
  // The tone's constant is 6.282, so it sounds 0.019 % below the request.
  t.omega = (frequenza * 6.282) / fcamp;
  const double unit = kUnitSecondsAtOneCpm / cpm;
  t.punto = static_cast<std::int32_t>(std::floor(unit * fcamp));
  const double ramp = std::floor((salitaMs * 0.001) * fcamp);
  // Negative ramps and ramps beyond 32 bits never fit a dot.
  if (!(ramp >= 0 && ramp <= std::numeric_limits<std::int32_t>::max())) return t;
  t.rampa = ramp == 0 ? 1 : static_cast<std::int32_t>(ramp);
  t.rampaValida = t.rampa <= t.punto / 2;
  return t;
}

}  // namespace tikora
