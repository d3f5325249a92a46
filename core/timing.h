#pragma once

#include <cstdint>

namespace tikora {

// One unit of the code (a dot) lasts this many seconds divided by the speed
// in characters per minute: 5.25 / cpm seconds, 5250 / cpm milliseconds.
inline constexpr double kUnitSecondsAtOneCpm = 5.25;

struct Tempi {
  double omega = 0;          // phase step of the tone, radians per sample
  std::int32_t punto = 0;    // one unit (a dot), in samples
  std::int32_t rampa = 0;    // rise and fall, in samples
  bool rampaValida = false;  // false: the ramp does not fit the dot
};

// Element timing from the speed in characters per minute, the tone frequency
// in Hz, the rise and fall time in milliseconds and the sample rate. A ramp
// that is negative, does not fit 32 bits, or is longer than half a dot is
// reported as not valid. The speed must lie within 20 to 550 and the rate be
// one of the three the program offers.
Tempi calcolaTempi(double cpm, double frequenza, double salitaMs, std::int32_t fcamp);

}  // namespace tikora
