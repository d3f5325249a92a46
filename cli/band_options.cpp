#include "band_options.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "number.h"
#include "translation.h"

namespace tikora {
namespace {

// The exercise's speed, or the nearest one allowed when it is out of range
// (the speed check refuses it later).
double exerciseCpm(const GenOptions& o) {
  const double cpm = textToNumber(o.cpm);
  return std::isnan(cpm) ? 35 : std::clamp(cpm, 20.0, 550.0);
}

bool within(double value, double low, double high) { return value >= low && value <= high; }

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

std::optional<BandConditions> bandPreset(std::string_view name, double cpm) {
  BandConditions c;
  if (name == "buona") {
    c.snrDb = 20;
    c.fading = FadingSettings{3, 12};
    c.handPercent = 5;
  } else if (name == "media") {
    c.snrDb = 10;
    c.fading = FadingSettings{8, 8};
    c.interference = InterferenceSettings{400, -10, cpm};
    c.handPercent = 10;
  } else if (name == "difficile") {
    c.snrDb = 3;
    c.fading = FadingSettings{15, 5};
    c.interference = InterferenceSettings{250, -3, std::min(550.0, 1.25 * cpm)};
    c.handPercent = 15;
  } else {
    return std::nullopt;
  }
  return c;
}

std::string conditionsMessage(const ConditionsOutcome& outcome) {
  switch (outcome.problem) {
    case ConditionsProblem::None:
      break;
    case ConditionsProblem::Preset:
      return translated("BandConditions", "Condizioni errate: buona, media o difficile");
    case ConditionsProblem::Snr:
      return translated("BandConditions", "Rapporto segnale/rumore errato: da -20 a 40 dB");
    case ConditionsProblem::Fading:
      return translated("BandConditions",
                        "Evanescenza errata: profondità da 0 a 40 dB, periodo da 1 a 120 secondi");
    case ConditionsProblem::Interference:
      return translated("BandConditions",
                        "Interferenza errata: scarto da -1000 a 1000 Hz (la stazione ad almeno "
                        "50 Hz), livello da -40 a 10 dB, velocità da 20 a 550");
    case ConditionsProblem::Hand:
      return translated("BandConditions", "Manipolazione errata: da 0 a 25 per cento");
  }
  return {};
}

ConditionsReading readConditions(const GenOptions& o, std::uint64_t seed) {
  const double cpm = exerciseCpm(o);
  BandConditions c;
  if (o.band) {
    const std::optional<BandConditions> named = bandPreset(*o.band, cpm);
    if (!named) return {{ConditionsProblem::Preset}, {}};
    c = *named;
  }
  if (o.snr) {
    const double snr = textToNumber(*o.snr);
    if (!within(snr, -20, 40)) return {{ConditionsProblem::Snr}, {}};
    c.snrDb = snr;
  }
  if (o.qsb) {
    const auto v = listOf(*o.qsb, {0, 10});
    if (!v || !within((*v)[0], 0, 40) || !within((*v)[1], 1, 120))
      return {{ConditionsProblem::Fading}, {}};
    c.fading = FadingSettings{(*v)[0], (*v)[1]};
  }
  if (o.qrm) {
    const auto v = listOf(*o.qrm, {0, -6, cpm});
    const double freq = textToNumber(o.freq);
    if (!v || !within((*v)[0], -1000, 1000) || !within((*v)[1], -40, 10) ||
        !within((*v)[2], 20, 550) || (within(freq, 50, 2000) && freq + (*v)[0] < 50))
      return {{ConditionsProblem::Interference}, {}};
    c.interference = InterferenceSettings{(*v)[0], (*v)[1], (*v)[2]};
  }
  if (o.hand) {
    const double hand = textToNumber(*o.hand);
    if (!within(hand, 0, 25)) return {{ConditionsProblem::Hand}, {}};
    c.handPercent = hand;
  }
  c.seed = seed;
  return {{}, c};
}

}  // namespace tikora
