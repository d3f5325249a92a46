/*
 * Computes Farnsworth gaps in two ways. farnsworthGaps stretches the silences of a given text
 * until its total length meets the effective speed. standardFarnsworthGaps derives the gaps from
 * the two speeds alone, using the PARIS word. Both return nullopt when no stretching is needed, so
 * the caller keeps the normal gaps.
 */
#include "farnsworth.h"

#include <cmath>

#include "morse.h"

namespace tikora {
namespace {

// Only characters that have a Morse code are counted, so blanks and unknown characters add no time
// to the target length.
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
  std::int64_t spacingUnits = 0;    // the gaps after every character and every group
  for (char c : text) {
    if (c == ' ') {
      spacingUnits += kUnitsMoreAfterGroup;
    } else if (const std::string_view elements = morse(c); !elements.empty()) {
      characterUnits += unitaCarattere(elements);
      spacingUnits += kUnitsAfterCharacter;
    }
  }
  // Guards the division below: a text with neither keyable characters nor blanks has no spacing to
  // stretch.
  if (spacingUnits == 0) return std::nullopt;
  const double target = farnsworthSeconds(text, effectiveCpm) * rate;
  // Time left after the characters, shared among the spacing units. Example: target 48000 samples,
  // 200 character units at 100 samples take 20000, and 40 spacing units give (48000 - 20000) / 40
  // = 700 samples each.
  const double spacingUnit = (target - static_cast<double>(characterUnits) * unitSamples) /
                             static_cast<double>(spacingUnits);
  // Stretching only goes ahead when a spacing unit comes out longer than a normal unit; 700
  // against 100 passes.
  if (spacingUnit <= unitSamples) return std::nullopt;
  return Gaps{std::llround(kUnitsAfterCharacter * spacingUnit),
              std::llround(kUnitsMoreAfterGroup * spacingUnit)};
}

std::optional<Gaps> standardFarnsworthGaps(double cpm, double effectiveCpm, std::int32_t rate) {
  if (!(effectiveCpm < cpm)) return std::nullopt;
  const double c = wordsPerMinute(cpm);
  const double s = wordsPerMinute(effectiveCpm);
  const double ta = (60 * c - 37.2 * s) / (s * c);
  // PARIS's spacing is 19 units: four gaps after a character and one after a word.
  constexpr int kCharacterGap = kUnitsAfterCharacter;
  constexpr int kWordGap = kUnitsAfterCharacter + kUnitsMoreAfterGroup;
  static_assert(4 * kCharacterGap + kWordGap == 19);
  const double characterSpace = kCharacterGap * ta / 19;
  const double wordSpace = kWordGap * ta / 19;
  return Gaps{std::llround(characterSpace * rate),
              std::llround((wordSpace - characterSpace) * rate)};
}

}  // namespace tikora
