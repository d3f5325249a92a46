#include "export_key.h"

#include <cmath>
#include <sstream>

#include "conditions/band_choice.h"
#include "number.h"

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
    what = "testo di " + std::to_string(words) + (words == 1 ? " parola" : " parole");
  } else {
    const double groups = std::floor(textToNumber(o.groups));
    what = number(groups) + (groups == 1 ? " gruppo" : " gruppi");
  }
  std::string details = "velocità " + cpm + " caratteri al minuto, " + what + ", tono " +
                        number(textToNumber(o.freq)) + " Hz";
  if (o.koch) details += ", lezione Koch " + number(std::floor(textToNumber(*o.koch)));
  if (o.chars) details += ", caratteri " + *o.chars;
  if (o.effectiveCpm) details += ", velocità effettiva " + number(textToNumber(*o.effectiveCpm));
  if (o.material) details += ", materiale " + *o.material;
  if (!o.text) details += ", seme " + std::to_string(seed);
  if (o.speak) {
    const double every = std::floor(textToNumber(*o.speak));
    details += ", risposte parlate (" + o.voice.value_or("it") + ") " +
               (*o.speak == "fine" ? std::string("alla fine")
                : every == 1       ? std::string("dopo ogni gruppo")
                                   : "ogni " + number(every) + " gruppi");
  }
  std::string title = "Tikora: " + what + " a " + cpm + " caratteri al minuto";
  if (conditions.any()) {
    title += o.band ? ", banda " + *o.band : std::string(", condizioni di banda");
    details += ", condizioni di banda: " + conditionsDescription(conditions);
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
  std::string text = "# " + description.title + ": chiave di " + baseName(exerciseFile) + '\n' +
                     "# " + description.details + '\n' +
                     "# Per controllare la copia: tikora-verifica " + baseName(keyFile) +
                     " COPIA\n";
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
