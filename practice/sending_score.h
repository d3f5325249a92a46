#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "copy_score.h"
#include "key_decoder.h"

namespace tikora {

// How long one kind of element lasted on average, and how steadily: the
// coefficient of variation (standard deviation over the mean; 0 when every
// one was as long, or when there were fewer than two).
struct Steadiness {
  std::int64_t count = 0;
  double meanMs = 0;
  double variation = 0;
  bool operator==(const Steadiness&) const = default;
};

// Figures of a sending. The spacings are in dots (the mean dot is 1): the
// ideal is a dash of 3, one unit between elements, 3 between characters
// and 7 between words. A new start (a pause of more than three word spaces,
// between two tries) is no spacing and counts nowhere; a kind of element or
// space that was never keyed has a count and a spacing of 0.
struct SendingFigures {
  double unitMs = 0;  // every tone and silence but the word spaces over their ideal units
  double wpm = 0;     // words per minute, of fifty units
  double cpm = 0;     // characters per minute, the program's speed (a unit of 5.25 / cpm s)
  double dashToDot = 0;
  double elementSpacing = 0;
  double characterSpacing = 0;
  double wordSpacing = 0;
  Steadiness dots;
  Steadiness dashes;
  Steadiness elementGaps;
  Steadiness characterGaps;
  Steadiness wordGaps;
  bool operator==(const SendingFigures&) const = default;
};

SendingFigures sendingFigures(const std::vector<KeyedElement>& elements);

// A ratio to the mean dot (`value`, of the kind `of`), none when that kind or
// the dots were never keyed.
std::optional<double> overDots(double value, const Steadiness& of, const Steadiness& dots);

// The decoded text checked against the target as a copy is checked, and the
// figures of the sending.
struct SendingScore {
  CopyComparison comparison;
  SendingFigures figures;
};

SendingScore scoreSending(std::string_view target, std::string_view decoded,
                          const std::vector<KeyedElement>& elements);

}  // namespace tikora
