#pragma once

#include <cstdint>
#include <string>

namespace tikora {

// The variables shared by the whole program for the whole run.
struct Modulo1 {
  std::int32_t fcamp = 11025;  // sample rate in Hz
  double ampiezza = 20000;     // peak amplitude of the tone
  // Length of a dot and of a dash: in samples while the waveforms are built,
  // in bytes (two per sample) from the end of the synthesis on.
  std::int32_t punto = 0;
  std::int32_t linea = 0;
  std::int32_t rampa = 0;   // rise and fall of every element, in samples
  std::string testogruppi;  // groups text of the last generation
};

}  // namespace tikora
