/*
 * Parses an answer key's head back into ExerciseFacts, reversing what describeExercise writes.
 * readAnswerKeyHeader scans every line, keeps only '#' lines, and sends a details line through
 * items and readItem (its conditions tail through readConditions) and a date line through
 * readDate. Any part not recognised whole refuses the key, with a message naming the line. Items
 * are matched word by word with `is`, where '#' in a pattern stands for any single word, and
 * numbers go through readNumber, which must take the whole word.
 */
#include "answer_key.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "answer_key_words.h"
#include "conditions/band_choice.h"
#include "copy_text.h"
#include "material.h"

// Reading an answer key's head back into the facts it tells.
namespace tikora {
namespace {

using namespace answer_key_words;

// Succeeds only when from_chars consumes the whole non-empty text: "12x" fails because ptr stops
// before the end, and a floating value must also be finite.
template <typename T>
bool readNumber(std::string_view text, T& value) {
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  if constexpr (std::is_floating_point_v<T>)
    if (!std::isfinite(value)) return false;
  return !text.empty() && error == std::errc() && ptr == end;
}

// Splits at single spaces and drops empty words, so "a  b" gives {"a", "b"} and a leading space is
// ignored.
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
  // Inside « » a ", " belongs to the character set, so "caratteri «a, b», seme 3" gives two items,
  // not three.
  for (std::size_t k = 0; k < details.size(); ++k) {
    if (details.substr(k).starts_with(kSetOpen)) inSet = true;
    if (details.substr(k).starts_with(kSetClose)) inSet = false;
    if (!inSet && details.substr(k).starts_with(", ")) {
      out.push_back(details.substr(start, k - start));
      start = k + 2;
      // Steps over the space too, so with the loop's increment k lands just past ", ".
      ++k;
    }
  }
  out.push_back(details.substr(start));
  return out;
}

// The word count must equal the pattern's, and '#' accepts any word in its place.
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
  // The characters are taken as written between the marks, commas and spaces included.
  if (item.starts_with("caratteri " + std::string(kSetOpen)) && item.ends_with(kSetClose)) {
    const std::size_t open = std::string_view("caratteri ").size() + kSetOpen.size();
    f.characters = std::string(item.substr(open, item.size() - open - kSetClose.size()));
    return true;
  }
  // A bare prefix with nothing after it is not taken as speech.
  if (item.starts_with(kSpeechStart) && item.size() > kSpeechStart.size()) {
    f.speech = std::string(item.substr(kSpeechStart.size()));
    return true;
  }
  const std::vector<std::string_view> w = words(item);
  double a = 0;
  int n = 0;
  std::uint64_t seed = 0;
  // Each pattern fixes the number of words, so "velocità 35 caratteri al minuto" sets cpm, while
  // the three-word "velocità effettiva 30" falls through to its own branch.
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
    // Each part holds one setting as describe writes it, except the interference, whose own
    // wording has commas and so spans three parts: "interferenza a +400 Hz", "-10 dB", "35
    // car/min".
    if (is(w, {"rumore", "a", "#", "dB", "S/N"}) && readNumber(w[2], a)) {
      c.snrDb = a;
    } else if (is(w, {"evanescenza", "di", "#", "dB", "ogni", "#", "s"}) && readNumber(w[2], a) &&
               readNumber(w[5], b)) {
      c.fading = FadingSettings{a, b};
    } else if (is(w, {"manipolazione", "a", "mano", "#", "%"}) && readNumber(w[3], a)) {
      c.handPercent = a;
    } else if (is(w, {"interferenza", "a", "#", "Hz"}) && k + 2 < parts.size()) {
      std::string_view offset = w[2];
      // describe writes a '+' before a positive offset, which from_chars does not accept, so it is
      // removed first.
      if (offset.starts_with('+')) offset.remove_prefix(1);
      const std::vector<std::string_view> level = words(parts[k + 1]);
      const std::vector<std::string_view> speed = words(parts[k + 2]);
      if (!(readNumber(offset, a) && is(level, {"#", "dB"}) && readNumber(level[0], b) &&
            is(speed, {"#", "car/min"}) && readNumber(speed[0], rate)))
        return false;
      c.interference = InterferenceSettings{a, b, rate};
      // Skips the level and speed parts just read.
      k += 2;
    } else {
      return false;
    }
  }
  return true;
}

bool digits(std::string_view s, std::size_t from, std::size_t count, int low, int high) {
  int value = 0;
  // from_chars would accept a minus sign, so every character is also checked to be a digit: "-1"
  // in a two-digit field fails.
  if (from + count > s.size() || !readNumber(s.substr(from, count), value)) return false;
  for (char ch : s.substr(from, count))
    if (ch < '0' || ch > '9') return false;
  return value >= low && value <= high;
}

// "2026-12-17" or "2026-12-17T09:30:00Z", as a time in UTC.
std::optional<std::string> readDate(std::string_view s) {
  // Each field is checked against its own range alone, and the length, 10 or 20, chooses between a
  // bare date and a full time.
  const bool date = (s.size() == 10 || s.size() == 20) && digits(s, 0, 4, 1900, 9999) &&
                    s[4] == '-' && digits(s, 5, 2, 1, 12) && s[7] == '-' && digits(s, 8, 2, 1, 31);
  if (!date) return std::nullopt;
  // A bare date is taken as midnight UTC: "2026-12-17" gives "2026-12-17T00:00:00Z".
  if (s.size() == 10) return std::string(s) + "T00:00:00Z";
  const bool time = s[10] == 'T' && digits(s, 11, 2, 0, 23) && s[13] == ':' &&
                    digits(s, 14, 2, 0, 59) && s[16] == ':' && digits(s, 17, 2, 0, 59) &&
                    s[19] == 'Z';
  if (!time) return std::nullopt;
  return std::string(s);
}

std::string refusal(std::size_t line, std::string_view what) {
  return "Riga " + std::to_string(line) + " della chiave: «" + std::string(what) +
         "» non si capisce";
}

}  // namespace

AnswerKeyReading readAnswerKeyHeader(std::string_view text) {
  AnswerKeyReading reading;
  // A leading UTF-8 byte order mark is skipped, so a first line beginning with '#' is still
  // recognised.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::size_t lineNumber = 0;
  while (!text.empty()) {
    // Every line is counted, '#' or not, so a refusal names the line as the file numbers it.
    ++lineNumber;
    std::string_view line = nextLine(text);
    if (!line.starts_with('#')) continue;
    line.remove_prefix(1);
    while (line.starts_with(' ')) line.remove_prefix(1);
    if (line.starts_with(kDetailsStart)) {
      // Starts from the facts read so far, with the conditions cleared, so a later details line
      // overrides only what it names; a refusal drops the whole reading.
      ExerciseFacts facts = reading.facts;
      facts.conditions = {};
      // The conditions tail is read and cut off first, because its own ", " separators would
      // otherwise be split as items.
      if (const auto at = line.find(kConditionsStart); at != std::string_view::npos) {
        if (!readConditions(line.substr(at + kConditionsStart.size()), facts.conditions))
          return {{}, refusal(lineNumber, line.substr(at + 2))};
        line = line.substr(0, at);
      }
      for (std::string_view item : items(line))
        if (!readItem(item, facts)) return {{}, refusal(lineNumber, item)};
      // A details line without a readable speed is refused as a whole.
      if (!facts.cpm) return {{}, refusal(lineNumber, line)};
      facts.dateTimeUtc = reading.facts.dateTimeUtc;
      reading.facts = facts;
    } else if (line.starts_with(kDateStart)) {
      const std::optional<std::string> date = readDate(line.substr(kDateStart.size()));
      if (!date) return {{}, refusal(lineNumber, line)};
      // The date line may come before or after the details line: either order keeps both.
      reading.facts.dateTimeUtc = date;
    }
  }
  return reading;
}

}  // namespace tikora
