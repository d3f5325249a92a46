// tikora-gen: writes one exercise from the command line with the same engine
// as the main window.
#include <array>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <iostream>

#include <random>

#include "band_options.h"
#include "character_name.h"
#include "cli_language.h"
#include "exercise_export.h"
#include "exercise_recipe.h"
#include "export_key.h"
#include "fields_view.h"
#include "gen_files.h"
#include "generator.h"
#include "groups.h"
#include "lesson.h"
#include "material_draw.h"
#include "number.h"
#include "options.h"
#include "posix_file_api.h"
#include "signs.h"
#include "standard_output.h"
#include "status.h"
#include "timing.h"
#include "translation.h"

namespace {

using namespace tikora;

int usage(const std::string& error) {
  std::cerr << "tikora-gen: " << error << "\n\n" << kGenUsage;
  return 2;
}

int refused(const std::string& reason) {
  std::cerr << "tikora-gen: " << reason << '\n';
  return 1;
}

// Prints `text` on standard output and closes it: 0 when every byte got
// there, else 1 with the reason on standard error.
int print(const std::string& text) {
  const std::optional<std::string> error = printAndClose(text);
  return error ? refused("cannot write on standard output: " + *error) : 0;
}

// A seed for an exercise the command line gives none, so that its key can
// name it.
std::uint64_t freshSeed() {
  std::random_device device;
  return std::uint64_t{device()} << 32 | device();
}

// The time now in UTC, as ISO 8601: when the exercise is made.
std::string nowUtc() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  return std::string(text, std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc));
}

}  // namespace

int main(int argc, char** argv) {
  tikora::useCommandLineLanguage();
  const ParseResult parsed = parseGenOptions({argv + 1, argv + argc});
  if (!parsed.options) return usage(parsed.error);
  GenOptions o = *parsed.options;
  if (o.help) return print(kGenUsage);
  if (const std::string error = readTextFile(o); !error.empty()) return refused(error);
  if (o.text) {
    std::string refusedCharacter;
    o.text = normaliseText(*o.text, refusedCharacter);
    if (!o.text && refusedCharacter.empty()) return usage("--text needs at least one word");
    if (!o.text)
      return refused(withArgs(translated("tikora-gen", "«%1» non ha un codice Morse (--text)"),
                              {characterName(refusedCharacter)}));
  }
  const LessonReading reading = readLesson(o);
  if (!reading.outcome.ok()) {
    std::cerr << lessonMessage(reading) << '\n';
    return 1;
  }
  const Lesson& lesson = reading.lesson;
  const std::optional<ExportFormat> format = exportFormatFor(o.out);
  o.rate = exportRate(format, o.rate);
  const std::optional<double> quality = exportQuality(o);
  if (!quality) return refused(translated("tikora-gen", "Qualità errata: da 0 a 10"));
  if (!o.seed) o.seed = freshSeed();
  const ConditionsReading band = readConditions(o, *o.seed);
  if (!band.outcome.ok()) {
    std::cerr << conditionsMessage(band.outcome) << '\n';
    return 1;
  }
  const std::optional<SpeakChoice> speech = speakChoice(o);
  if (!speech)
    return refused(translated("tikora-gen",
                              "Risposte parlate errate: --speak N (da 1) o fine, --voice it o en"));
  std::string materialError;
  const std::optional<Generator::GroupDraw> material = materialDraw(o, lesson, materialError);
  if (!materialError.empty()) return refused(materialError);

  ExerciseChoices choices;
  // The options are read as the main window reads its fields.
  choices.request = requestFrom(FieldsView({o.cpm, o.groups, o.freq, o.shp}));
  choices.rate = o.rate;
  choices.text = o.text;
  if (material) choices.material = *material;
  choices.alphabet = lesson.alphabet;
  choices.effectiveCpm = lesson.effectiveCpm;
  if (o.standardFarnsworth) choices.farnsworth = FarnsworthRule::Standard;
  choices.conditions = band.conditions;
  bool slowAlready = false;
  choices.slowAlready = &slowAlready;
  const ExerciseRecipe recipe = recipeOf(std::move(choices));

  const std::string keyPath = o.key.value_or(answerKeyName(o.out));
  if (sameFile(keyPath, o.out))
    return refused(withArgs(
        translated("tikora-gen", "La chiave e l'esercizio non possono essere lo stesso file «%1»"),
        {keyPath}));
  // Both files are written under temporary names and take the place of
  // the old ones only when both are whole.
  const std::array<PendingFile, 2> files{PendingFile{temporaryName(o.out), o.out},
                                         PendingFile{temporaryName(keyPath), keyPath}};
  for (const PendingFile& file : files)
    if (const PlaceCheck check = checkPlace(file.name); check.obstacle != Obstacle::None)
      return refused(placeMessage(file.name, check));
  ExportJob job;
  job.audioPath = files[0].temporary;
  job.audioName = o.out;
  job.keyPath = files[1].temporary;
  job.keyName = keyPath;
  job.format = format;
  job.quality = *quality / 10;
  job.speech = *speech;
  job.rate = o.rate;
  job.amplitude = o.amp;
  job.seed = *o.seed;
  job.description = describeExercise(o, *o.seed, *speech, band.conditions, nowUtc());
  const ExportOutcome outcome = exportExercise(job, recipe);
  // The engine refuses a body too long for one WAV file before writing it.
  if (o.text && outcome.problem == ExportProblem::Generate &&
      outcome.generate.problem == GenerateProblem::TooLong)
    return refused("--text is too long for one WAV file");
  if (!outcome.ok()) {
    std::cerr << exportMessage(job, outcome) << '\n';
    return 1;
  }
  std::size_t failed = 0;
  if (const std::int32_t code = keepAll(files, Existing::Replace, &failed); code != 0)
    return refused(writeMessage(files[failed].name, code));
  if (slowAlready)
    std::cerr << "tikora-gen: "
              << withArgs(translated("tikora-gen",
                                     "con gli spazi normali l'esercizio va già a meno di %1 "
                                     "caratteri al minuto: spazi non allungati"),
                          {*o.effectiveCpm})
              << '\n';
  // The files are whole and stay: a script that loses the printed groups
  // finds them in the key, and the exit status tells it so.
  if (const std::optional<std::string> error = printAndClose(outcome.sent + '\n')) {
    std::cerr << "tikora-gen: "
              << withArgs(translated("tikora-gen",
                                     "l'esercizio «%1» e la chiave «%2» sono scritti, ma i gruppi "
                                     "non si possono stampare sullo standard output (%3): sono "
                                     "nella chiave"),
                          {o.out, keyPath, *error})
              << '\n';
    return kGroupsNotPrinted;
  }
  return 0;
}
