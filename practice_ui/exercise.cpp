#include "exercise.h"

#include <random>

#include "conditions/band_mix.h"
#include "farnsworth.h"
#include "groups.h"
#include "koch.h"
#include "material_source.h"
#include "signs.h"

namespace tikora {

std::string alphabetFor(const CharacterSetChoice& choice) {
  switch (choice.kind) {
    case CharacterSetKind::Koch:
      return std::string(kExtendedKochOrder.substr(0, static_cast<std::size_t>(choice.kochLesson)));
    case CharacterSetKind::Custom: {
      std::string refused;
      return signAlphabetOf(choice.custom, refused).value_or("");
    }
    case CharacterSetKind::All:
      break;
  }
  return {};
}

std::optional<std::string> customSetOf(std::string_view typed, std::string& refused) {
  const std::optional<std::string> alphabet = signAlphabetOf(typed, refused);
  if (!alphabet) return std::nullopt;
  return writtenSigns(*alphabet);
}

Exercise::Exercise(std::optional<std::uint64_t> seed)
    : own_(std::make_unique<QTemporaryDir>()),
      audioPath_(own_->isValid() ? own_->filePath(QStringLiteral("esercizio.wav")) : QString()),
      conditionsSeed_(
          seed ? *seed : (std::uint64_t{std::random_device()()} << 32) | std::random_device()()) {
  if (seed) rnd_.seed(*seed);
}

Exercise::Exercise(const QString& folder, const QString& fileName)
    : audioPath_(folder.isEmpty() ? QString() : folder + QLatin1Char('/') + fileName),
      conditionsSeed_(0) {}

QString Exercise::audioPath() const { return audioPath_; }

GenerateOutcome Exercise::generate(const PracticeSettings& settings,
                                   const std::vector<CharacterWeight>& weights, Player& player) {
  if (audioPath_.isEmpty()) return {GenerateProblem::FileCreation};
  Generator generator(shared_, files_, rnd_, audioPath().toStdString());
  const std::string alphabet = alphabetFor(settings.characters);
  materialProblem_.clear();
  std::optional<Generator::GroupDraw> material;
  if (settings.material != MaterialKind::Groups) {
    material = materialDraw(settings.material, std::nullopt, alphabet, materialProblem_);
    if (!material) {
      sent_.clear();
      return {GenerateProblem::FileCreation};
    }
    generator.setGroupDraw(std::move(*material));
  } else if (!weights.empty())
    generator.setGroupDraw(
        [&weights](RandomSource& r, double groups) { return drawGroups(r, groups, weights); });
  else if (!alphabet.empty())
    generator.setGroupDraw(
        [&alphabet](RandomSource& r, double groups) { return drawGroups(r, groups, alphabet); });
  BandConditions conditions = settings.conditions.band;
  if (conditions.any()) conditions.seed = conditionsSeed_++;
  return run(generator, settings, player, conditions);
}

GenerateOutcome Exercise::generateText(const std::string& keyed, const PracticeSettings& settings,
                                       Player& player) {
  if (audioPath_.isEmpty()) return {GenerateProblem::FileCreation};
  Generator generator(shared_, files_, rnd_, audioPath().toStdString());
  generator.setGroupDraw([keyed](RandomSource&, double) { return keyed; },
                         Generator::GroupCount::OwnText);
  return run(generator, settings, player);
}

GenerateOutcome Exercise::run(Generator& generator, const PracticeSettings& settings,
                              Player& player, const BandConditions& conditions) {
  const std::int32_t rate = shared_.fcamp;
  const double effective = settings.effectiveCpm;
  generator.setGapRule([rate, effective](std::string_view text, std::int32_t unitSamples) {
    return farnsworthGaps(text, unitSamples, effective, rate);
  });
  const ExerciseRequest request{settings.characterCpm, static_cast<double>(settings.groups),
                                settings.frequencyHz, settings.riseFallMs};
  keyUnderConditions(generator, conditions);
  // The player lets the file go while it is written, and takes the new one.
  player.carica("");
  const GenerateOutcome outcome = generator.generate(request);
  sent_ = outcome.ok() ? shared_.testogruppi : std::string();
  if (outcome.ok()) player.carica(audioPath().toStdString());
  return outcome;
}

}  // namespace tikora
