/*
 * Band conditions as presets, range checks and words. bandPreset fills a BandConditions from one
 * of three names; checkConditions reports the first setting out of range; conditionsMessage turns
 * that report into a translated message. describe writes the settings that are on, either in fixed
 * Italian (conditionsDescription, the form readConditions parses back) or translated
 * (conditionsShown).
 */
#include "band_choice.h"

#include <algorithm>
#include <sstream>

#include "translation.h"

namespace tikora {
namespace {

// Both ends are inclusive.
bool within(double value, double low, double high) { return value >= low && value <= high; }

// Default stream formatting, six significant digits: 1.25 * 35 = 43.75 is written as "43.75".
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
    // The second station sends at the exercise's own speed.
    c.interference = InterferenceSettings{400, -10, cpm};
    c.handPercent = 10;
  } else if (name == "difficile") {
    c.snrDb = 3;
    c.fading = FadingSettings{15, 5};
    // 1.25 times the exercise's speed, capped at 550, the top of checkConditions' range: cpm 100
    // gives 125, cpm 500 gives 550.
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

// The checks run in order and the first setting out of range is the one reported.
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

namespace {

// The conditions in words: Italian (`inLanguage` false) or the learner's.
std::string describe(const BandConditions& c, bool inLanguage) {
  const auto words = [inLanguage](const char* italian) {
    return inLanguage ? translated("BandConditions", italian) : std::string(italian);
  };
  std::string text;
  // Parts are joined with ", ", the separator that items splits on when the key is read.
  const auto add = [&text](const std::string& part) { text += (text.empty() ? "" : ", ") + part; };
  if (c.snrDb)
    add(withArgs(words(TIKORA_TEXT("BandConditions", "rumore a %1 dB S/N")), {number(*c.snrDb)}));
  if (c.fading)
    add(withArgs(words(TIKORA_TEXT("BandConditions", "evanescenza di %1 dB ogni %2 s")),
                 {number(c.fading->depthDb), number(c.fading->periodSeconds)}));
  if (c.interference)
    add(withArgs(
        words(TIKORA_TEXT("BandConditions", "interferenza a %1 Hz, %2 dB, %3 car/min")),
        {std::string(c.interference->offsetHz >= 0 ? "+" : "") + number(c.interference->offsetHz),
         number(c.interference->levelDb), number(c.interference->cpm)}));
  if (c.handPercent)
    add(withArgs(words(TIKORA_TEXT("BandConditions", "manipolazione a mano %1 %")),
                 {number(*c.handPercent)}));
  return text;
}

}  // namespace

// The untranslated form is the one readConditions can read back.
std::string conditionsDescription(const BandConditions& c) { return describe(c, false); }

std::string conditionsShown(const BandConditions& c) { return describe(c, true); }

}  // namespace tikora
