/*
 * Turns the parsed tikora-gen options into what the export needs besides the recipe: the facts
 * that describe the exercise for its answer key, the lossy quality, the spoken-answer choice, and
 * a check that the key and the exercise are not one file. Each reads option text with textToNumber
 * and returns an empty optional for a value out of range, leaving the message to the caller.
 */
#include "export_key.h"

#include <cmath>
#include <ctime>
#include <filesystem>

#include "number.h"

namespace tikora {
namespace {

constexpr double kDefaultQuality = 3;

// Today on the learner's calendar, as ISO 8601: the day in a file's title.
std::string today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  // strftime returns how many characters it wrote, ten for year-month-day, so the string takes
  // only those and not the rest of the buffer.
  return std::string(text, std::strftime(text, sizeof text, "%Y-%m-%d", &local));
}

}  // namespace

ExerciseDescription describeExercise(const GenOptions& o, std::uint64_t seed,
                                     const SpeakChoice& speech, const BandConditions& conditions,
                                     const std::string& dateTimeUtc) {
  ExerciseFacts f;
  f.cpm = textToNumber(o.cpm);
  if (o.text) {
    int words = 0;
    // Counts one word per space: the keyed text ends each word with one space, so a text of three
    // words holds three spaces.
    for (char c : *o.text) words += c == ' ' ? 1 : 0;
    f.words = words;
  } else {
    f.groups = std::floor(textToNumber(o.groups));
    f.seed = seed;
  }
  f.frequencyHz = textToNumber(o.freq);
  f.riseFallMs = textToNumber(o.shp);
  if (o.koch) f.kochLesson = static_cast<int>(std::floor(textToNumber(*o.koch)));
  f.characters = o.chars;
  if (o.effectiveCpm) f.effectiveCpm = textToNumber(*o.effectiveCpm);
  f.material = o.material;
  if (speech.on) f.speech = speechDetails(speech);
  f.conditions = conditions;
  f.conditions.seed = 0;
  f.band = o.band;
  if (!dateTimeUtc.empty()) f.dateTimeUtc = dateTimeUtc;
  f.day = today();
  return describeExercise(f);
}

std::optional<double> exportQuality(const GenOptions& o) {
  if (!o.quality) return kDefaultQuality;
  const double q = textToNumber(*o.quality);
  if (!(q >= 0 && q <= 10)) return {};
  return q;
}

std::optional<SpeakChoice> speakChoice(const GenOptions& o) {
  SpeakChoice choice;
  if (o.voice) {
    if (*o.voice != "it" && *o.voice != "en") return {};
    choice.voice = *o.voice;
  }
  if (!o.speak) return choice;
  choice.on = true;
  if (*o.speak == "fine") {
    choice.every = 0;
    return choice;
  }
  // Floored before the range check: --speak 2.7 becomes 2, 0.5 floors to 0 and is refused, 100.9
  // floors to 100 and is kept.
  const double every = std::floor(textToNumber(*o.speak));
  if (!(every >= 1 && every <= 100)) return {};
  choice.every = static_cast<int>(every);
  return choice;
}

bool sameFile(const std::string& a, const std::string& b) {
  namespace fs = std::filesystem;
  std::error_code error;
  // When equivalent does not answer true, for instance when the files are not there yet, the
  // absolute, lexically normalised paths are compared, so out.wav and ./out.wav match.
  if (fs::equivalent(a, b, error)) return true;
  const fs::path first = fs::absolute(a, error).lexically_normal();
  if (error) return false;
  const fs::path second = fs::absolute(b, error).lexically_normal();
  return !error && first == second;
}

}  // namespace tikora
