#pragma once

#include <cstdint>
#include <vector>

#include "modulo1.h"

namespace tikora {

// The three prebuilt elements from which every exercise is assembled. Entry
// 0 of each is never written and stays 0.
struct ElementBuffers {
  std::vector<std::int16_t> bufpunto = std::vector<std::int16_t>(20001);  // one dot of tone
  std::vector<std::int16_t> bufpausa = std::vector<std::int16_t>(20001);  // one unit of silence
  std::vector<std::int16_t> buflinea = std::vector<std::int16_t>(50001);  // one dash of tone
};

// Fills the dot, the silence and the dash from `omega` and the shared
// `punto` (samples), `rampa` and `ampiezza`; sets `linea`, then turns `punto`
// and `linea` into byte counts. Samples beyond the 16-bit range saturate.
void sintetizza(double omega, Modulo1& m, ElementBuffers& b);

// What sintetizza does to `m` alone, without building the elements: sets
// `linea`, then turns `punto` and `linea` into byte counts.
void elementBytes(Modulo1& m);

}  // namespace tikora
