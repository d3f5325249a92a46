/*
 * Turns practice settings into the choices the exercise recipe is made from and into the facts
 * kept with an answer key, and reads settings back from such facts. practiceRecipe fills an
 * ExerciseChoices and hands it to recipeOf; practiceFacts and settingsFromKey go between
 * PracticeSettings and ExerciseFacts, with the conditions' seed zeroed in the facts.
 */
#include "practice_recipe.h"

#include <cmath>
#include <utility>

#include "copy_text.h"
#include "koch.h"
#include "material.h"
#include "material_source.h"
#include "signs.h"

namespace tikora {

std::string alphabetFor(const CharacterSetChoice& choice) {
  switch (choice.kind) {
    case CharacterSetKind::Koch:
      // The first kochLesson characters of the extended order; a count past its end gives the
      // whole order.
      return std::string(kExtendedKochOrder.substr(0, static_cast<std::size_t>(choice.kochLesson)));
    case CharacterSetKind::Custom: {
      std::string refused;
      // An alphabet signAlphabetOf refuses gives an empty one, and the refused text is dropped.
      return signAlphabetOf(choice.custom, refused).value_or("");
    }
    case CharacterSetKind::All:
      break;
  }
  return {};
}

// The accepted alphabet in written form, or none, with refused as signAlphabetOf left it.
std::optional<std::string> customSetOf(std::string_view typed, std::string& refused) {
  const std::optional<std::string> alphabet = signAlphabetOf(typed, refused);
  if (!alphabet) return std::nullopt;
  return writtenSigns(*alphabet);
}

ExerciseRecipe practiceRecipe(const PracticeSettings& settings,
                              std::vector<CharacterWeight> weights, std::int32_t rate,
                              std::uint64_t conditionsSeed, std::string& problem) {
  ExerciseChoices choices;
  choices.request = {settings.characterCpm, static_cast<double>(settings.groups),
                     settings.frequencyHz, settings.riseFallMs};
  choices.rate = rate;
  choices.alphabet = alphabetFor(settings.characters);
  // Cleared so that a message from an earlier call does not remain after a success.
  problem.clear();
  if (settings.material != MaterialKind::Groups) {
    std::optional<Generator::GroupDraw> material =
        materialDraw(settings.material, std::nullopt, choices.alphabet, problem);
    // Without material only the request is kept, and problem holds what materialDraw left in it.
    if (!material) return {choices.request, {}, Generator::GroupCount::FromField, {}, {}};
    choices.material = std::move(*material);
  } else {
    // The weights are used only for groups; any other material drops them.
    choices.weights = std::move(weights);
  }
  choices.effectiveCpm = settings.effectiveCpm;
  choices.conditions = settings.conditions.band;
  // The caller's seed, whereas the stored settings and practiceFacts keep 0.
  choices.conditions.seed = conditionsSeed;
  return recipeOf(std::move(choices));
}

ExerciseFacts practiceFacts(const PracticeSettings& s) {
  ExerciseFacts f;
  f.cpm = s.characterCpm;
  f.groups = s.groups;
  f.frequencyHz = s.frequencyHz;
  f.riseFallMs = s.riseFallMs;
  if (s.characters.kind == CharacterSetKind::Koch) f.kochLesson = s.characters.kochLesson;
  if (s.characters.kind == CharacterSetKind::Custom) f.characters = s.characters.custom;
  f.effectiveCpm = s.effectiveCpm;
  if (s.material != MaterialKind::Groups) f.material = std::string(materialName(s.material));
  f.conditions = s.conditions.band;
  f.conditions.seed = 0;
  // A band name only for presets; custom values travel only in conditions.
  if (s.conditions.kind != ConditionsKind::None && s.conditions.kind != ConditionsKind::Custom)
    f.band = std::string(conditionsKindName(s.conditions.kind));
  return f;
}

PracticeSettings settingsFromKey(const ExerciseFacts& f, const std::string& sent,
                                 const PracticeSettings& otherwise) {
  PracticeSettings s = otherwise;
  // A key with a speed but neither a lesson nor characters leaves the default character choice,
  // not otherwise's.
  if (f.cpm) s.characters = {};  // a key with details tells its characters
  if (f.kochLesson) s.characters = {CharacterSetKind::Koch, *f.kochLesson, {}};
  if (f.characters) s.characters = {CharacterSetKind::Custom, 0, alphabetOf(*f.characters)};
  if (f.cpm) s.characterCpm = *f.cpm;
  // The key's effective speed, else its character speed, else otherwise's.
  s.effectiveCpm = f.effectiveCpm.value_or(f.cpm.value_or(s.effectiveCpm));
  if (f.groups) {
    // Floored, so 5.9 groups give 5.
    s.groups = static_cast<int>(std::floor(*f.groups));
  } else if (f.words) {
    s.groups = *f.words;
  } else {
    // With neither groups nor words, the count comes from the sent text.
    s.groups = readSentText(sent).groups();
  }
  if (f.frequencyHz) s.frequencyHz = *f.frequencyHz;
  if (f.riseFallMs) s.riseFallMs = *f.riseFallMs;
  if (f.cpm)
    s.material = materialKind(f.material.value_or("groups")).value_or(MaterialKind::Groups);
  return s;
}

}  // namespace tikora
