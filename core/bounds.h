#pragma once

#include <algorithm>
#include <cstdint>

namespace tikora {

inline constexpr double kAmpiezzaMinima = 1000;
inline constexpr double kAmpiezzaMassima = 32767;  // the largest 16-bit sample

// The three sample rates the program writes.
inline constexpr bool frequenzaCampionamentoValida(double rate) {
  return rate == 11025 || rate == 22050 || rate == 44100;
}

// An amplitude the user chose, kept within 1000 to 32767.
inline double limitaAmpiezza(double value) {
  return std::clamp(value, kAmpiezzaMinima, kAmpiezzaMassima);
}

}  // namespace tikora
