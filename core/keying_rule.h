#pragma once

#include <cstdint>

namespace tikora {

// The code's timing, in units (the length of a dot): a dash is three dots,
// the elements of a character are one unit apart, a character is followed by
// three units of silence and a group by four more, seven in all.
inline constexpr int kDotUnits = 1;
inline constexpr int kDashUnits = 3;
inline constexpr int kUnitsBetweenElements = 1;
inline constexpr int kUnitsAfterCharacter = 3;
inline constexpr int kUnitsMoreAfterGroup = 4;

// The silence after each character, and the more after each group, in
// samples (or in whatever the unit is counted in).
struct Gaps {
  std::int64_t afterCharacter;
  std::int64_t afterGroup;
};

// The gaps of the code itself for a unit of `unit`.
constexpr Gaps standardGaps(std::int64_t unit) {
  return {kUnitsAfterCharacter * unit, kUnitsMoreAfterGroup * unit};
}

}  // namespace tikora
