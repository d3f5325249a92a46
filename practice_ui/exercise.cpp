/*
 * Holds one practice exercise's audio path and random state, and turns settings into an audio file
 * that the player then loads. generate and generateText both build an ExerciseRecipe and pass it
 * to run, which writes the file, keeps the sent text and reloads the player.
 */
#include "exercise.h"

#include <random>

namespace tikora {

// Without a seed, conditionsSeed_ joins two 32-bit random_device draws into 64 bits. With a seed,
// both it and rnd_ start from that value.
Exercise::Exercise(FileApi& files, const QString& folder, const QString& fileName,
                   std::optional<std::uint64_t> seed)
    : audioPath_(folder.isEmpty() ? QString() : folder + QLatin1Char('/') + fileName),
      files_(files),
      conditionsSeed_(
          seed ? *seed : (std::uint64_t{std::random_device()()} << 32) | std::random_device()()) {
  if (seed) rnd_.seed(*seed);
}

QString Exercise::audioPath() const { return audioPath_; }

GenerateOutcome Exercise::generate(const PracticeSettings& settings,
                                   const std::vector<CharacterWeight>& weights, Player& player) {
  const bool conditions = settings.conditions.band.any();
  const ExerciseRecipe recipe = practiceRecipe(
      settings, weights, shared_.fcamp, conditions ? conditionsSeed_++ : 0, materialProblem_);
  if (!materialProblem_.empty()) {
    sent_.clear();
    return {GenerateProblem::FileCreation};
  }
  return run(recipe, player);
}

GenerateOutcome Exercise::generateText(const std::string& keyed, const PracticeSettings& settings,
                                       Player& player) {
  // Only the speeds and the tone of the settings: the text is given, and
  // keyed clean.
  std::string noMaterial;
  ExerciseRecipe recipe = practiceRecipe(settings, {}, shared_.fcamp, 0, noMaterial);
  recipe.conditions = {};
  recipe.draw = fixedTextDraw(keyed);
  recipe.count = Generator::GroupCount::OwnText;
  return run(recipe, player);
}

GenerateOutcome Exercise::run(const ExerciseRecipe& recipe, Player& player) {
  if (audioPath_.isEmpty()) return {GenerateProblem::FileCreation};
  Generator generator(shared_, files_, rnd_, audioPath().toStdString());
  prepare(generator, recipe);
  // The player lets the file go while it is written, and takes the new one.
  player.carica("");
  const GenerateOutcome outcome = generator.generate(recipe.request);
  sent_ = outcome.text;
  if (outcome.ok()) player.carica(audioPath().toStdString());
  return outcome;
}

}  // namespace tikora
