#include "export_key.h"

#include <cmath>
#include <sstream>

#include "conditions/band_choice.h"
#include "number.h"
#include "translation.h"

namespace tikora {
namespace {

constexpr int kGroupsPerLine = 10;
constexpr double kDefaultQuality = 3;

std::string number(double value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

std::string baseName(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

ExerciseDescription describeExercise(const GenOptions& o, std::uint64_t seed,
                                     const BandConditions& conditions) {
  const std::string cpm = number(textToNumber(o.cpm));
  std::string what;
  if (o.text) {
    std::size_t words = 0;
    for (char c : *o.text) words += c == ' ' ? 1 : 0;
    what = withArgs(words == 1 ? translated("AnswerKey", "testo di %1 parola")
                               : translated("AnswerKey", "testo di %1 parole"),
                    {std::to_string(words)});
  } else {
    const double groups = std::floor(textToNumber(o.groups));
    what = withArgs(
        groups == 1 ? translated("AnswerKey", "%1 gruppo") : translated("AnswerKey", "%1 gruppi"),
        {number(groups)});
  }
  std::string details =
      withArgs(translated("AnswerKey", "velocità %1 caratteri al minuto, %2, tono %3 Hz"),
               {cpm, what, number(textToNumber(o.freq))});
  if (o.koch)
    details += withArgs(translated("AnswerKey", ", lezione Koch %1"),
                        {number(std::floor(textToNumber(*o.koch)))});
  if (o.chars) details += withArgs(translated("AnswerKey", ", caratteri %1"), {*o.chars});
  if (o.effectiveCpm)
    details += withArgs(translated("AnswerKey", ", velocità effettiva %1"),
                        {number(textToNumber(*o.effectiveCpm))});
  if (o.material) details += withArgs(translated("AnswerKey", ", materiale %1"), {*o.material});
  if (!o.text) details += withArgs(translated("AnswerKey", ", seme %1"), {std::to_string(seed)});
  if (o.speak) {
    const double every = std::floor(textToNumber(*o.speak));
    const std::string when =
        *o.speak == "fine" ? translated("AnswerKey", "alla fine")
        : every == 1       ? translated("AnswerKey", "dopo ogni gruppo")
                           : withArgs(translated("AnswerKey", "ogni %1 gruppi"), {number(every)});
    details += withArgs(translated("AnswerKey", ", risposte parlate (%1) %2"),
                        {o.voice.value_or("it"), when});
  }
  std::string title =
      withArgs(translated("AnswerKey", "Tikora: %1 a %2 caratteri al minuto"), {what, cpm});
  if (conditions.any()) {
    title += o.band ? withArgs(translated("AnswerKey", ", banda %1"), {*o.band})
                    : translated("AnswerKey", ", condizioni di banda");
    details += withArgs(translated("AnswerKey", ", condizioni di banda: %1"),
                        {conditionsDescription(conditions)});
  }
  return {title, details};
}

std::string answerKeyName(const std::string& exerciseFile) {
  const auto dot = exerciseFile.rfind('.');
  const auto slash = exerciseFile.rfind('/');
  const bool extension =
      dot != std::string::npos && dot > 0 && (slash == std::string::npos || dot > slash + 1);
  return (extension ? exerciseFile.substr(0, dot) : exerciseFile) + ".chiave.txt";
}

std::string answerKeyText(const ExerciseDescription& description, const std::string& exerciseFile,
                          const std::string& keyFile, std::string_view groups) {
  std::string text =
      "# " +
      withArgs(translated("AnswerKey", "%1: chiave di %2"),
               {description.title, baseName(exerciseFile)}) +
      "\n# " + description.details + "\n# " +
      withArgs(translated("AnswerKey", "Per controllare la copia: tikora-verifica %1 COPIA"),
               {baseName(keyFile)}) +
      '\n';
  int onLine = 0;
  std::istringstream words{std::string(groups)};
  for (std::string word; words >> word;) {
    text += onLine == 0 ? "" : " ";
    text += word;
    if (++onLine == kGroupsPerLine) {
      text += '\n';
      onLine = 0;
    }
  }
  if (onLine != 0) text += '\n';
  return text;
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
  const double every = std::floor(textToNumber(*o.speak));
  if (!(every >= 1 && every <= 100)) return {};
  choice.every = static_cast<int>(every);
  return choice;
}

}  // namespace tikora
