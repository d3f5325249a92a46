#include "pending_results.h"

#include <charconv>
#include <cstdint>
#include <random>
#include <span>

namespace tikora {
namespace {

// A line of the first layout has no material field (groups), and one of the
// second no band conditions (none): the choice's name, then its values,
// each empty when its condition is off. The fourth adds the answer key's
// fingerprint, written only for a copy checked against a key.
constexpr std::size_t kKeyFields = 30;
constexpr std::size_t kFields = 29;
constexpr std::size_t kMaterialFields = 21;
constexpr std::size_t kFirstFields = 20;
constexpr std::size_t kConditionsField = 20;
constexpr std::size_t kKeyField = 28;
// A drill's line: its mark, id, date, characters, trouble, answers and ".".
constexpr std::size_t kDrillFields = 7;

// Text fields are written with their tab, line end and percent bytes as %XX.
std::string escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\t' || c == '\n' || c == '\r' || c == '%') {
      constexpr char kHex[] = "0123456789ABCDEF";
      const auto byte = static_cast<unsigned char>(c);
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0xf];
    } else {
      out += c;
    }
  }
  return out;
}

bool unescaped(std::string_view text, std::string& out) {
  out.clear();
  for (std::size_t k = 0; k < text.size(); ++k) {
    if (text[k] != '%') {
      out += text[k];
      continue;
    }
    unsigned value = 0;
    if (k + 2 >= text.size()) return false;
    const auto [end, ec] = std::from_chars(text.data() + k + 1, text.data() + k + 3, value, 16);
    if (ec != std::errc() || end != text.data() + k + 3) return false;
    out += static_cast<char>(value);
    k += 2;
  }
  return true;
}

template <typename T>
std::string number(T value) {
  char buffer[64];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

template <typename T>
bool parse(std::string_view text, T& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(separator, start)) != std::string_view::npos;
       start = end + 1) {
    parts.push_back(text.substr(start, end - start));
  }
  parts.push_back(text.substr(start));
  return parts;
}

std::string line(const PendingResult& result) {
  const PracticeRecord& r = result.record;
  const PracticeSettings& s = r.settings;
  const PracticeCounts& c = r.counts;
  std::string tallies;
  for (const CharacterTally& t : r.characters) {
    if (!tallies.empty()) tallies += ' ';
    tallies += number(static_cast<int>(static_cast<unsigned char>(t.character))) + ':' +
               number(t.sent) + ':' + number(t.errors);
  }
  const std::string fields[kConditionsField + 1] = {
      escaped(result.id),
      escaped(r.dateTimeUtc),
      std::string(characterSetKindName(s.characters.kind)),
      number(s.characters.kochLesson),
      escaped(s.characters.custom),
      number(s.characterCpm),
      number(s.effectiveCpm),
      number(s.groups),
      number(s.frequencyHz),
      number(s.riseFallMs),
      number(c.sent),
      number(c.correct),
      number(c.substituted),
      number(c.dropped),
      number(c.extra),
      number(c.groups),
      number(c.perfectGroups),
      number(r.errorRate),
      tallies,
      std::string(materialName(s.material)),
      std::string(conditionsKindName(s.conditions.kind))};
  const ConditionColumns columns = conditionColumns(s.conditions.band);
  std::string out;
  for (const std::string& field : fields) out += (out.empty() ? "" : "\t") + field;
  for (const std::optional<double>& value : columns) out += '\t' + (value ? number(*value) : "");
  if (!r.keyDigest.empty()) out += '\t' + escaped(r.keyDigest);
  return out + "\t.";
}

bool readTallies(std::string_view text, std::vector<CharacterTally>& tallies) {
  if (text.empty()) return true;
  for (std::string_view item : split(text, ' ')) {
    const std::vector<std::string_view> parts = split(item, ':');
    int character = 0;
    CharacterTally t;
    if (parts.size() != 3 || !parse(parts[0], character) || character < 0 || character > 255 ||
        !parse(parts[1], t.sent) || !parse(parts[2], t.errors)) {
      return false;
    }
    t.character = static_cast<char>(character);
    tallies.push_back(t);
  }
  return true;
}

// The band conditions' fields: the choice's name, then the values.
bool readConditions(std::span<const std::string_view> f, PracticeConditions& conditions) {
  const std::optional<ConditionsKind> kind = conditionsKindFromName(f[0]);
  if (!kind) return false;
  ConditionColumns columns;
  for (std::size_t k = 0; k < kConditionColumns; ++k) {
    if (f[1 + k].empty()) continue;
    double value = 0;
    if (!parse(f[1 + k], value)) return false;
    columns[k] = value;
  }
  const std::optional<BandConditions> band = conditionsOfColumns(columns);
  if (!band) return false;
  conditions = {*kind, *band};
  return true;
}

}  // namespace

std::optional<PendingResult> readResultLine(std::string_view text) {
  const std::vector<std::string_view> f = split(text, '\t');
  if ((f.size() != kKeyFields && f.size() != kFields && f.size() != kMaterialFields &&
       f.size() != kFirstFields) ||
      f.back() != ".")
    return std::nullopt;
  PendingResult result;
  PracticeRecord& r = result.record;
  PracticeSettings& s = r.settings;
  PracticeCounts& c = r.counts;
  const std::optional<CharacterSetKind> kind = characterSetKindFromName(f[2]);
  if (!kind) return std::nullopt;
  s.characters.kind = *kind;
  const bool ok =
      unescaped(f[0], result.id) && !result.id.empty() && unescaped(f[1], r.dateTimeUtc) &&
      parse(f[3], s.characters.kochLesson) && unescaped(f[4], s.characters.custom) &&
      parse(f[5], s.characterCpm) && parse(f[6], s.effectiveCpm) && parse(f[7], s.groups) &&
      parse(f[8], s.frequencyHz) && parse(f[9], s.riseFallMs) && parse(f[10], c.sent) &&
      parse(f[11], c.correct) && parse(f[12], c.substituted) && parse(f[13], c.dropped) &&
      parse(f[14], c.extra) && parse(f[15], c.groups) && parse(f[16], c.perfectGroups) &&
      parse(f[17], r.errorRate) && readTallies(f[18], r.characters);
  if (!ok) return std::nullopt;
  if (f.size() >= kMaterialFields) {
    const std::optional<MaterialKind> material = materialKind(f[19]);
    if (!material) return std::nullopt;
    s.material = *material;
  }
  if (f.size() >= kFields &&
      !readConditions(std::span<const std::string_view>(f).subspan(kConditionsField), s.conditions))
    return std::nullopt;
  if (f.size() == kKeyFields && (!unescaped(f[kKeyField], r.keyDigest) || r.keyDigest.empty()))
    return std::nullopt;
  return result;
}

namespace {

std::string byte(char c) { return number(static_cast<int>(static_cast<unsigned char>(c))); }

bool readByte(std::string_view text, char& c) {
  int value = 0;
  if (!parse(text, value) || value < 0 || value > 255) return false;
  c = static_cast<char>(value);
  return true;
}

// Each answer as "sent:typed:ms", the characters as byte values.
std::string drillLine(const PendingDrill& drill) {
  const RecognitionSession& s = drill.session;
  std::string answers;
  for (const RecognitionAnswer& a : s.answers) {
    if (!answers.empty()) answers += ' ';
    answers += byte(a.sent) + ':' + byte(a.typed) + ':' + number(a.ms);
  }
  const std::string fields[kDrillFields] = {std::string(kDrillMark),
                                            escaped(drill.id),
                                            escaped(s.dateTimeUtc),
                                            escaped(s.characters),
                                            escaped(s.trouble),
                                            answers,
                                            "."};
  std::string out;
  for (const std::string& field : fields) out += (out.empty() ? "" : "\t") + field;
  return out;
}

}  // namespace

std::optional<PendingDrill> readDrillLine(std::string_view text) {
  const std::vector<std::string_view> f = split(text, '\t');
  if (f.size() != kDrillFields || f.front() != kDrillMark || f.back() != ".") return std::nullopt;
  PendingDrill drill;
  RecognitionSession& s = drill.session;
  if (!unescaped(f[1], drill.id) || drill.id.empty() || !unescaped(f[2], s.dateTimeUtc) ||
      !unescaped(f[3], s.characters) || !unescaped(f[4], s.trouble)) {
    return std::nullopt;
  }
  if (f[5].empty()) return drill;
  for (std::string_view item : split(f[5], ' ')) {
    const std::vector<std::string_view> parts = split(item, ':');
    RecognitionAnswer a;
    if (parts.size() != 3 || !readByte(parts[0], a.sent) || !readByte(parts[1], a.typed) ||
        !parse(parts[2], a.ms)) {
      return std::nullopt;
    }
    s.answers.push_back(a);
  }
  return drill;
}

std::string newResultId() {
  std::random_device device;
  std::string id;
  constexpr char kHex[] = "0123456789abcdef";
  for (int k = 0; k < 4; ++k) {
    const std::uint32_t word = device();
    for (int shift = 0; shift < 32; shift += 4) id += kHex[(word >> shift) & 0xf];
  }
  return id;
}

std::string pendingText(const PendingSet& pending) {
  std::string text(pending.drills.empty() ? kPendingHeader : kPendingHeaderWithDrills);
  text += '\n';
  for (const PendingResult& result : pending.results) text += line(result) + '\n';
  for (const PendingDrill& drill : pending.drills) text += drillLine(drill) + '\n';
  return text;
}

}  // namespace tikora
