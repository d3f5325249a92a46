/*
 * Scores a keyed sending: each kind of tone or silence is measured for count, mean and spread, a
 * unit and the speeds come from the tones and inner spaces, and the spacing ratios are taken
 * against the mean dot.
 */
#include "sending_score.h"

#include <cmath>

#include "timing.h"

namespace tikora {
namespace {

Steadiness steadinessOf(const std::vector<KeyedElement>& elements, KeyedKind kind) {
  Steadiness s;
  double sum = 0;
  for (const KeyedElement& e : elements) {
    if (e.kind != kind) continue;
    ++s.count;
    sum += e.ms;
  }
  if (s.count == 0) return s;
  s.meanMs = sum / static_cast<double>(s.count);
  // With one sample or a mean not above zero, variation stays 0; otherwise it is the population
  // standard deviation over the mean.
  if (s.count < 2 || s.meanMs <= 0) return s;
  double squares = 0;
  for (const KeyedElement& e : elements) {
    if (e.kind == kind) squares += (e.ms - s.meanMs) * (e.ms - s.meanMs);
  }
  s.variation = std::sqrt(squares / static_cast<double>(s.count)) / s.meanMs;
  return s;
}

// A divisor not above zero gives 0 instead of infinity, so unkeyed kinds read 0.
double over(double value, double by) { return by > 0 ? value / by : 0; }

}  // namespace

SendingFigures sendingFigures(const std::vector<KeyedElement>& elements) {
  SendingFigures f;
  f.dots = steadinessOf(elements, KeyedKind::Dot);
  f.dashes = steadinessOf(elements, KeyedKind::Dash);
  f.elementGaps = steadinessOf(elements, KeyedKind::ElementGap);
  f.characterGaps = steadinessOf(elements, KeyedKind::CharacterGap);
  f.wordGaps = steadinessOf(elements, KeyedKind::WordGap);

  // Word spaces are left out of the speed: a pause to read on is no slower
  // sending.
  double ms = 0;
  double units = 0;
  // Each kind adds its total time and its ideal units: 10 dots of 60 ms and 5 dashes of 180 ms
  // give 1500 ms over 25 units, a 60 ms unit and 20 wpm.
  const auto add = [&](const Steadiness& s, double ideal) {
    ms += s.meanMs * static_cast<double>(s.count);
    units += ideal * static_cast<double>(s.count);
  };
  add(f.dots, 1);
  add(f.dashes, 3);
  add(f.elementGaps, 1);
  add(f.characterGaps, 3);
  f.unitMs = over(ms, units);
  f.wpm = over(1200, f.unitMs);
  f.cpm = over(1000 * kUnitSecondsAtOneCpm, f.unitMs);

  const double dot = f.dots.meanMs;
  f.dashToDot = over(f.dashes.meanMs, dot);
  f.elementSpacing = over(f.elementGaps.meanMs, dot);
  f.characterSpacing = over(f.characterGaps.meanMs, dot);
  f.wordSpacing = over(f.wordGaps.meanMs, dot);
  return f;
}

SendingScore scoreSending(std::string_view target, std::string_view decoded,
                          const std::vector<KeyedElement>& elements) {
  return {compareCopy(target, decoded), sendingFigures(elements)};
}

std::optional<double> overDots(double value, const Steadiness& of, const Steadiness& dots) {
  // Returns the value unchanged when both kinds were keyed; it decides only whether the ratio is
  // shown.
  if (of.count > 0 && dots.count > 0) return value;
  return std::nullopt;
}

}  // namespace tikora
