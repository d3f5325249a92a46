#include "band_options.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "number.h"

namespace tikora {
namespace {

// The exercise's speed, or the nearest one allowed when it is out of range
// (the speed check refuses it later).
double exerciseCpm(const GenOptions& o) {
  const double cpm = textToNumber(o.cpm);
  return std::isnan(cpm) ? 35 : std::clamp(cpm, 20.0, 550.0);
}

// The values of "A,B,C": each part read as a number, an empty or missing
// part keeping its default; nothing when there are more parts than values.
std::optional<std::vector<double>> listOf(const std::string& text, std::vector<double> values) {
  std::size_t k = 0;
  for (std::size_t from = 0;; ++k) {
    const std::size_t comma = text.find(',', from);
    const std::string part = text.substr(from, comma == std::string::npos ? comma : comma - from);
    if (k >= values.size()) return std::nullopt;
    if (part.find_first_not_of(" \t") != std::string::npos) values[k] = textToNumber(part);
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  return values;
}

}  // namespace

ConditionsReading readConditions(const GenOptions& o, std::uint64_t seed) {
  const double cpm = exerciseCpm(o);
  BandConditions c;
  if (o.band) {
    const std::optional<BandConditions> named = bandPreset(*o.band, cpm);
    if (!named) return {{ConditionsProblem::Preset}, {}};
    c = *named;
  }
  // The preset's values are in range: a value refused after an option is
  // that option's.
  const double freq = textToNumber(o.freq);
  ConditionsOutcome outcome;
  if (o.snr) {
    c.snrDb = textToNumber(*o.snr);
    if (outcome = checkConditions(c, freq); !outcome.ok()) return {outcome, {}};
  }
  if (o.qsb) {
    const auto v = listOf(*o.qsb, {0, 10});
    if (!v) return {{ConditionsProblem::Fading}, {}};
    c.fading = FadingSettings{(*v)[0], (*v)[1]};
    if (outcome = checkConditions(c, freq); !outcome.ok()) return {outcome, {}};
  }
  if (o.qrm) {
    const auto v = listOf(*o.qrm, {0, -6, cpm});
    if (!v) return {{ConditionsProblem::Interference}, {}};
    c.interference = InterferenceSettings{(*v)[0], (*v)[1], (*v)[2]};
    if (outcome = checkConditions(c, freq); !outcome.ok()) return {outcome, {}};
  }
  if (o.hand) {
    c.handPercent = textToNumber(*o.hand);
    if (outcome = checkConditions(c, freq); !outcome.ok()) return {outcome, {}};
  }
  c.seed = seed;
  return {{}, c};
}

}  // namespace tikora
