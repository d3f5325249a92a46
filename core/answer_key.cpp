/*
 * Turns an exercise's facts into words and writes its answer key. describeExercise builds a title
 * in the learner's language and a details line in the fixed Italian wording of answer_key_words,
 * which answer_key_reading.cpp parses back. answerKeyText puts both, passed through oneLine, into
 * '#' head lines, then the groups ten to a line. ExerciseFacts::operator== compares every field
 * except band, day and number, and of the conditions everything but their seed.
 */
#include "answer_key.h"

#include <cmath>
#include <sstream>
#include <tuple>
#include <vector>

#include "answer_key_words.h"
#include "conditions/band_choice.h"
#include "copy_text.h"
#include "material.h"
#include "translation.h"

namespace tikora {
namespace {

using namespace answer_key_words;
// The key's body is wrapped after this many groups.
constexpr int kGroupsPerLine = 10;

// The classic locale keeps a decimal point whatever the user's locale, as from_chars needs when
// the key is read back; the stream's default precision writes 2.5 as "2.5".
std::string number(double value) {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out << value;
  return out.str();
}

// Everything after the last '/', or the whole path when it has none; a backslash is not a
// separator here.
std::string baseName(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// `text` as one line of the head: a line break (or any other control
// character) that a file name or a set of characters brings is written as
// an escape such as \n, so that it cannot end the line early and turn the
// rest into sent groups.
std::string oneLine(std::string_view text) {
  std::string out;
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    const char hex[] = "0123456789ABCDEF";
    // Bytes from 0x20 up, except DEL, pass unchanged, so the bytes of multibyte UTF-8 characters
    // such as « stay together; a byte 0x01 becomes \x01.
    if (c >= 0x20 && c != 0x7F)
      out += ch;
    else
      out += c == '\n'   ? "\\n"
             : c == '\r' ? "\\r"
             : c == '\t' ? "\\t"
                         : std::string{'\\', 'x', hex[c >> 4], hex[c & 0xF]};
  }
  return out;
}

}  // namespace

bool ExerciseFacts::operator==(const ExerciseFacts& o) const {
  // The conditions are compared on their four settings alone, so two exercises that differ only in
  // the conditions' seed compare equal.
  const auto sameConditions = [](const BandConditions& x, const BandConditions& y) {
    using Fading = std::optional<std::pair<double, double>>;
    using Station = std::optional<std::tuple<double, double, double>>;
    // Each setting becomes an optional pair or tuple, so an absent and a present setting compare
    // unequal and two present ones compare field by field.
    const auto fading = [](const std::optional<FadingSettings>& f) {
      return f ? Fading(std::pair(f->depthDb, f->periodSeconds)) : Fading();
    };
    const auto station = [](const std::optional<InterferenceSettings>& i) {
      return i ? Station(std::tuple(i->offsetHz, i->levelDb, i->cpm)) : Station();
    };
    return x.snrDb == y.snrDb && fading(x.fading) == fading(y.fading) &&
           station(x.interference) == station(y.interference) && x.handPercent == y.handPercent;
  };
  return cpm == o.cpm && groups == o.groups && words == o.words && frequencyHz == o.frequencyHz &&
         riseFallMs == o.riseFallMs && kochLesson == o.kochLesson && characters == o.characters &&
         effectiveCpm == o.effectiveCpm && material == o.material && seed == o.seed &&
         speech == o.speech && sameConditions(conditions, o.conditions) &&
         dateTimeUtc == o.dateTimeUtc;
}

ExerciseDescription describeExercise(const ExerciseFacts& f) {
  // A missing speed is written as 0, so the details always carry the cpm item that
  // readAnswerKeyHeader requires.
  const std::string cpm = number(f.cpm.value_or(0));
  std::string what;
  // A word count, when known, is told instead of groups; exactly 1 takes the singular form.
  if (f.words) {
    what = "testo di " + std::to_string(*f.words) + (*f.words == 1 ? " parola" : " parole");
  } else {
    const double groups = f.groups.value_or(0);
    what = number(groups) + (groups == 1 ? " gruppo" : " gruppi");
  }
  std::string details = "velocità " + cpm + " caratteri al minuto, " + what;
  if (f.frequencyHz) details += ", tono " + number(*f.frequencyHz) + " Hz";
  if (f.riseFallMs) details += ", salita " + number(*f.riseFallMs) + " ms";
  if (f.kochLesson) details += ", lezione Koch " + std::to_string(*f.kochLesson);
  if (f.characters) details += ", caratteri «" + *f.characters + "»";
  if (f.effectiveCpm) details += ", velocità effettiva " + number(*f.effectiveCpm);
  if (f.material) details += ", materiale " + *f.material;
  if (f.seed) details += ", seme " + std::to_string(*f.seed);
  // The kSpeechStart prefix is how readItem tells the speech item apart from the others.
  if (f.speech) details += ", " + std::string(kSpeechStart) + *f.speech;
  // Last: its own parts are separated by commas too.
  if (f.conditions.any())
    details += std::string(kConditionsStart) + conditionsDescription(f.conditions);
  // The title is for people (a player's list, the key's first line): in the
  // learner's language. The details stay as written above, for programs.
  std::string shownWhat;
  if (f.words) {
    shownWhat = withArgs(
        translated("AnswerKey", *f.words == 1 ? TIKORA_TEXT("AnswerKey", "testo di %1 parola")
                                              : TIKORA_TEXT("AnswerKey", "testo di %1 parole")),
        {std::to_string(*f.words)});
  } else {
    const double groups = f.groups.value_or(0);
    shownWhat =
        withArgs(translated("AnswerKey", groups == 1 ? TIKORA_TEXT("AnswerKey", "%1 gruppo")
                                                     : TIKORA_TEXT("AnswerKey", "%1 gruppi")),
                 {number(groups)});
  }
  // The lesson goes first: lesson 9 with 48 groups gives "lezione 9, 48 gruppi".
  if (f.kochLesson)
    shownWhat = withArgs(translated("AnswerKey", "lezione %1"), {std::to_string(*f.kochLesson)}) +
                ", " + shownWhat;
  std::string title = "Tikora";
  // Day and number are what keep the titles of one export apart, as in "Tikora 2026-12-17 n. 3:
  // ...".
  if (f.day) title += ' ' + *f.day;
  if (f.number)
    title += ' ' + withArgs(translated("AnswerKey", "n. %1"), {std::to_string(*f.number)});
  title +=
      ": " + withArgs(translated("AnswerKey", "%1 a %2 caratteri al minuto"), {shownWhat, cpm});
  if (f.conditions.any())
    title += f.band ? withArgs(translated("AnswerKey", ", banda %1"), {*f.band})
                    : translated("AnswerKey", ", condizioni di banda");
  // An unknown date gives an empty string, which makes answerKeyText leave out the date line.
  return {title, details, f.dateTimeUtc.value_or("")};
}

std::string answerKeyName(const std::string& exerciseFile) {
  const auto dot = exerciseFile.rfind('.');
  const auto slash = exerciseFile.rfind('/');
  // A dot counts as an extension only past the first character of the last name, so "a/.x" gives
  // "a/.x.chiave.txt" and "a.b/c" gives "a.b/c.chiave.txt".
  const bool extension =
      dot != std::string::npos && dot > 0 && (slash == std::string::npos || dot > slash + 1);
  return (extension ? exerciseFile.substr(0, dot) : exerciseFile) + ".chiave.txt";
}

std::string answerKeyText(const ExerciseDescription& description, const std::string& exerciseFile,
                          const std::string& keyFile, std::string_view groups) {
  // Title and details each pass through oneLine, so neither can break into several lines of the
  // head.
  std::string text = "# " +
                     oneLine(withArgs(translated("AnswerKey", "%1: chiave di %2"),
                                      {description.title, baseName(exerciseFile)})) +
                     '\n' + "# " + oneLine(description.details) + '\n';
  // The date line uses kDateStart, the prefix readAnswerKeyHeader looks for.
  if (!description.dateTimeUtc.empty())
    text += "# " + std::string(kDateStart) + oneLine(description.dateTimeUtc) + '\n';
  text += "# " +
          oneLine(withArgs(translated("AnswerKey",
                                      "Per controllare la copia: "
                                      "tikora-verifica %1 COPIA"),
                           {baseName(keyFile)})) +
          '\n';
  int onLine = 0;
  // The groups are split on any whitespace, so runs of spaces or line breaks in `groups` collapse;
  // 23 groups give lines of 10, 10 and 3.
  std::istringstream groupWords{std::string(groups)};
  for (std::string word; groupWords >> word;) {
    text += onLine == 0 ? "" : " ";
    text += word;
    if (++onLine == kGroupsPerLine) {
      text += '\n';
      onLine = 0;
    }
  }
  // Closes a last, partial line; with 20 groups the loop has already ended the text with a line
  // break.
  if (onLine != 0) text += '\n';
  return text;
}

}  // namespace tikora
