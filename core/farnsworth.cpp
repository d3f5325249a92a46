#include "farnsworth.h"

#include <cmath>

#include "morse.h"

namespace tikora {
namespace {

std::int64_t characters(std::string_view text) {
  std::int64_t count = 0;
  for (char c : text) count += !morse(c).empty();
  return count;
}

}  // namespace

double farnsworthSeconds(std::string_view text, double effectiveCpm) {
  return 60.0 * static_cast<double>(characters(text)) / effectiveCpm;
}

std::optional<Gaps> farnsworthGaps(std::string_view text, std::int32_t unitSamples,
                                   double effectiveCpm, std::int32_t rate) {
  std::int64_t characterUnits = 0;  // the characters themselves, without the silence after them
  std::int64_t spacingUnits = 0;    // 3 after every character, 4 more after every group
  for (char c : text) {
    if (c == ' ') {
      spacingUnits += 4;
    } else if (const std::string_view elements = morse(c); !elements.empty()) {
      characterUnits += unitaCarattere(elements);
      spacingUnits += 3;
    }
  }
  if (spacingUnits == 0) return std::nullopt;
  const double target = farnsworthSeconds(text, effectiveCpm) * rate;
  const double spacingUnit = (target - static_cast<double>(characterUnits) * unitSamples) /
                             static_cast<double>(spacingUnits);
  if (spacingUnit <= unitSamples) return std::nullopt;
  return Gaps{std::llround(3 * spacingUnit), std::llround(4 * spacingUnit)};
}

std::optional<Gaps> standardFarnsworthGaps(double cpm, double effectiveCpm, std::int32_t rate) {
  if (!(effectiveCpm < cpm)) return std::nullopt;
  const double c = wordsPerMinute(cpm);
  const double s = wordsPerMinute(effectiveCpm);
  const double ta = (60 * c - 37.2 * s) / (s * c);
  const double characterSpace = 3 * ta / 19;
  const double wordSpace = 7 * ta / 19;
  return Gaps{std::llround(characterSpace * rate),
              std::llround((wordSpace - characterSpace) * rate)};
}

}  // namespace tikora
