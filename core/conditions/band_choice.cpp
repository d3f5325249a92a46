#include "band_choice.h"

#include <algorithm>
#include <sstream>

namespace tikora {
namespace {

bool within(double value, double low, double high) { return value >= low && value <= high; }

std::string number(double value) {
  std::ostringstream out;
  out << value;
  return out.str();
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
      return "Condizioni errate: buona, media o difficile";
    case ConditionsProblem::Snr:
      return "Rapporto segnale/rumore errato: da -20 a 40 dB";
    case ConditionsProblem::Fading:
      return "Evanescenza errata: profondità da 0 a 40 dB, periodo da 1 a 120 secondi";
    case ConditionsProblem::Interference:
      return "Interferenza errata: scarto da -1000 a 1000 Hz (la stazione ad almeno 50 Hz), "
             "livello da -40 a 10 dB, velocità da 20 a 550";
    case ConditionsProblem::Hand:
      return "Manipolazione errata: da 0 a 25 per cento";
  }
  return {};
}

ConditionsOutcome checkConditions(const BandConditions& c, double frequencyHz) {
  if (c.snrDb && !within(*c.snrDb, -20, 40)) return {ConditionsProblem::Snr};
  if (c.fading && (!within(c.fading->depthDb, 0, 40) || !within(c.fading->periodSeconds, 1, 120)))
    return {ConditionsProblem::Fading};
  if (c.interference) {
    const InterferenceSettings& i = *c.interference;
    if (!within(i.offsetHz, -1000, 1000) || !within(i.levelDb, -40, 10) ||
        !within(i.cpm, 20, 550) || (within(frequencyHz, 50, 2000) && frequencyHz + i.offsetHz < 50))
      return {ConditionsProblem::Interference};
  }
  if (c.handPercent && !within(*c.handPercent, 0, 25)) return {ConditionsProblem::Hand};
  return {};
}

std::string conditionsDescription(const BandConditions& c) {
  std::string text;
  const auto add = [&text](const std::string& part) { text += (text.empty() ? "" : ", ") + part; };
  if (c.snrDb) add("rumore a " + number(*c.snrDb) + " dB S/N");
  if (c.fading)
    add("evanescenza di " + number(c.fading->depthDb) + " dB ogni " +
        number(c.fading->periodSeconds) + " s");
  if (c.interference)
    add("interferenza a " + std::string(c.interference->offsetHz >= 0 ? "+" : "") +
        number(c.interference->offsetHz) + " Hz, " + number(c.interference->levelDb) + " dB, " +
        number(c.interference->cpm) + " car/min");
  if (c.handPercent) add("manipolazione a mano " + number(*c.handPercent) + " %");
  return text;
}

}  // namespace tikora
