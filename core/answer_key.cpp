#include "answer_key.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <tuple>
#include <type_traits>
#include <vector>

#include "conditions/band_choice.h"
#include "copy_text.h"
#include "material.h"
#include "translation.h"

namespace tikora {
namespace {

constexpr int kGroupsPerLine = 10;
constexpr std::string_view kDetailsStart = "velocità ";
constexpr std::string_view kDateStart = "data ";
constexpr std::string_view kSpeechStart = "risposte parlate ";
constexpr std::string_view kConditionsStart = ", condizioni di banda: ";
constexpr std::string_view kSetOpen = "«";
constexpr std::string_view kSetClose = "»";

std::string number(double value) {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out << value;
  return out.str();
}

std::string baseName(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

template <typename T>
bool readNumber(std::string_view text, T& value) {
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  if constexpr (std::is_floating_point_v<T>)
    if (!std::isfinite(value)) return false;
  return !text.empty() && error == std::errc() && ptr == end;
}

std::vector<std::string_view> words(std::string_view item) {
  std::vector<std::string_view> out;
  while (!item.empty()) {
    const auto space = item.find(' ');
    if (space != 0) out.push_back(item.substr(0, space));
    if (space == std::string_view::npos) break;
    item.remove_prefix(space + 1);
  }
  return out;
}

// The details' items: split at ", " outside a set written «...».
std::vector<std::string_view> items(std::string_view details) {
  std::vector<std::string_view> out;
  bool inSet = false;
  std::size_t start = 0;
  for (std::size_t k = 0; k < details.size(); ++k) {
    if (details.substr(k).starts_with(kSetOpen)) inSet = true;
    if (details.substr(k).starts_with(kSetClose)) inSet = false;
    if (!inSet && details.substr(k).starts_with(", ")) {
      out.push_back(details.substr(start, k - start));
      start = k + 2;
      ++k;
    }
  }
  out.push_back(details.substr(start));
  return out;
}

bool is(const std::vector<std::string_view>& w, std::initializer_list<std::string_view> pattern) {
  if (w.size() != pattern.size()) return false;
  std::size_t k = 0;
  for (std::string_view p : pattern) {
    if (p != "#" && w[k] != p) return false;
    ++k;
  }
  return true;
}

// Reads one item of the details into `f`; false when it is none of them.
bool readItem(std::string_view item, ExerciseFacts& f) {
  if (item.starts_with("caratteri " + std::string(kSetOpen)) && item.ends_with(kSetClose)) {
    const std::size_t open = std::string_view("caratteri ").size() + kSetOpen.size();
    f.characters = std::string(item.substr(open, item.size() - open - kSetClose.size()));
    return true;
  }
  if (item.starts_with(kSpeechStart) && item.size() > kSpeechStart.size()) {
    f.speech = std::string(item.substr(kSpeechStart.size()));
    return true;
  }
  const std::vector<std::string_view> w = words(item);
  double a = 0;
  int n = 0;
  std::uint64_t seed = 0;
  if (is(w, {"velocità", "#", "caratteri", "al", "minuto"}) && readNumber(w[1], a))
    f.cpm = a;
  else if ((is(w, {"#", "gruppi"}) || is(w, {"#", "gruppo"})) && readNumber(w[0], a))
    f.groups = a;
  else if ((is(w, {"testo", "di", "#", "parole"}) || is(w, {"testo", "di", "#", "parola"})) &&
           readNumber(w[2], n))
    f.words = n;
  else if (is(w, {"tono", "#", "Hz"}) && readNumber(w[1], a))
    f.frequencyHz = a;
  else if (is(w, {"salita", "#", "ms"}) && readNumber(w[1], a))
    f.riseFallMs = a;
  else if (is(w, {"lezione", "Koch", "#"}) && readNumber(w[2], n))
    f.kochLesson = n;
  else if (is(w, {"velocità", "effettiva", "#"}) && readNumber(w[2], a))
    f.effectiveCpm = a;
  else if (is(w, {"materiale", "#"}) && materialKind(w[1]))
    f.material = std::string(w[1]);
  else if (is(w, {"seme", "#"}) && readNumber(w[1], seed))
    f.seed = seed;
  else
    return false;
  return true;
}

// Reads the conditions as conditionsDescription writes them into `c`.
bool readConditions(std::string_view text, BandConditions& c) {
  const std::vector<std::string_view> parts = items(text);
  for (std::size_t k = 0; k < parts.size(); ++k) {
    const std::vector<std::string_view> w = words(parts[k]);
    double a = 0, b = 0, rate = 0;
    if (is(w, {"rumore", "a", "#", "dB", "S/N"}) && readNumber(w[2], a)) {
      c.snrDb = a;
    } else if (is(w, {"evanescenza", "di", "#", "dB", "ogni", "#", "s"}) && readNumber(w[2], a) &&
               readNumber(w[5], b)) {
      c.fading = FadingSettings{a, b};
    } else if (is(w, {"manipolazione", "a", "mano", "#", "%"}) && readNumber(w[3], a)) {
      c.handPercent = a;
    } else if (is(w, {"interferenza", "a", "#", "Hz"}) && k + 2 < parts.size()) {
      std::string_view offset = w[2];
      if (offset.starts_with('+')) offset.remove_prefix(1);
      const std::vector<std::string_view> level = words(parts[k + 1]);
      const std::vector<std::string_view> speed = words(parts[k + 2]);
      if (!(readNumber(offset, a) && is(level, {"#", "dB"}) && readNumber(level[0], b) &&
            is(speed, {"#", "car/min"}) && readNumber(speed[0], rate)))
        return false;
      c.interference = InterferenceSettings{a, b, rate};
      k += 2;
    } else {
      return false;
    }
  }
  return true;
}

bool digits(std::string_view s, std::size_t from, std::size_t count, int low, int high) {
  int value = 0;
  if (from + count > s.size() || !readNumber(s.substr(from, count), value)) return false;
  for (char ch : s.substr(from, count))
    if (ch < '0' || ch > '9') return false;
  return value >= low && value <= high;
}

// "2026-12-17" or "2026-12-17T09:30:00Z", as a time in UTC.
std::optional<std::string> readDate(std::string_view s) {
  const bool date = (s.size() == 10 || s.size() == 20) && digits(s, 0, 4, 1900, 9999) &&
                    s[4] == '-' && digits(s, 5, 2, 1, 12) && s[7] == '-' && digits(s, 8, 2, 1, 31);
  if (!date) return std::nullopt;
  if (s.size() == 10) return std::string(s) + "T00:00:00Z";
  const bool time = s[10] == 'T' && digits(s, 11, 2, 0, 23) && s[13] == ':' &&
                    digits(s, 14, 2, 0, 59) && s[16] == ':' && digits(s, 17, 2, 0, 59) &&
                    s[19] == 'Z';
  if (!time) return std::nullopt;
  return std::string(s);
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

std::string refusal(std::size_t line, std::string_view what) {
  return "Riga " + std::to_string(line) + " della chiave: «" + std::string(what) +
         "» non si capisce";
}

}  // namespace

bool ExerciseFacts::operator==(const ExerciseFacts& o) const {
  const auto sameConditions = [](const BandConditions& x, const BandConditions& y) {
    using Fading = std::optional<std::pair<double, double>>;
    using Station = std::optional<std::tuple<double, double, double>>;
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
  const std::string cpm = number(f.cpm.value_or(0));
  std::string what;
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
  if (f.kochLesson)
    shownWhat = withArgs(translated("AnswerKey", "lezione %1"), {std::to_string(*f.kochLesson)}) +
                ", " + shownWhat;
  std::string title = "Tikora";
  if (f.day) title += ' ' + *f.day;
  if (f.number)
    title += ' ' + withArgs(translated("AnswerKey", "n. %1"), {std::to_string(*f.number)});
  title +=
      ": " + withArgs(translated("AnswerKey", "%1 a %2 caratteri al minuto"), {shownWhat, cpm});
  if (f.conditions.any())
    title += f.band ? withArgs(translated("AnswerKey", ", banda %1"), {*f.band})
                    : translated("AnswerKey", ", condizioni di banda");
  return {title, details, f.dateTimeUtc.value_or("")};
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
  std::string text = "# " +
                     oneLine(withArgs(translated("AnswerKey", "%1: chiave di %2"),
                                      {description.title, baseName(exerciseFile)})) +
                     '\n' + "# " + oneLine(description.details) + '\n';
  if (!description.dateTimeUtc.empty())
    text += "# " + std::string(kDateStart) + oneLine(description.dateTimeUtc) + '\n';
  text += "# " +
          oneLine(withArgs(translated("AnswerKey",
                                      "Per controllare la copia: "
                                      "tikora-verifica %1 COPIA"),
                           {baseName(keyFile)})) +
          '\n';
  int onLine = 0;
  std::istringstream groupWords{std::string(groups)};
  for (std::string word; groupWords >> word;) {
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

AnswerKeyReading readAnswerKeyHeader(std::string_view text) {
  AnswerKeyReading reading;
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::size_t lineNumber = 0;
  while (!text.empty()) {
    ++lineNumber;
    std::string_view line = nextLine(text);
    if (!line.starts_with('#')) continue;
    line.remove_prefix(1);
    while (line.starts_with(' ')) line.remove_prefix(1);
    if (line.starts_with(kDetailsStart)) {
      ExerciseFacts facts = reading.facts;
      facts.conditions = {};
      if (const auto at = line.find(kConditionsStart); at != std::string_view::npos) {
        if (!readConditions(line.substr(at + kConditionsStart.size()), facts.conditions))
          return {{}, refusal(lineNumber, line.substr(at + 2))};
        line = line.substr(0, at);
      }
      for (std::string_view item : items(line))
        if (!readItem(item, facts)) return {{}, refusal(lineNumber, item)};
      if (!facts.cpm) return {{}, refusal(lineNumber, line)};
      facts.dateTimeUtc = reading.facts.dateTimeUtc;
      reading.facts = facts;
    } else if (line.starts_with(kDateStart)) {
      const std::optional<std::string> date = readDate(line.substr(kDateStart.size()));
      if (!date) return {{}, refusal(lineNumber, line)};
      reading.facts.dateTimeUtc = date;
    }
  }
  return reading;
}

}  // namespace tikora
