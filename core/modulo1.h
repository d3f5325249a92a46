#pragma once

#include <cstdint>
#include <string>

#include "wav_format.h"

namespace tikora {

// The variables shared by the whole program for the whole run.
struct Modulo1 {
  std::int32_t fcamp = 11025;  // sample rate in Hz
  double ampiezza = 20000;     // peak amplitude of the tone
  // Length of a dot and of a dash: in samples while the waveforms are built,
  // in bytes (kBytesPerSample per sample) from the end of the synthesis on.
  // After a synthesis, read them through the accessors below, which say
  // which of the two they give.
  std::int32_t punto = 0;
  std::int32_t linea = 0;
  std::int32_t rampa = 0;   // rise and fall of every element, in samples
  std::string testogruppi;  // groups text of the last generation

  // After a synthesis: one unit of the code (a dot, or a unit of silence)
  // and one dash in bytes of the file, and the unit in samples.
  std::int32_t unitBytes() const { return punto; }
  std::int32_t dashBytes() const { return linea; }
  std::int32_t unitSamples() const { return punto / kBytesPerSample; }
};

}  // namespace tikora
