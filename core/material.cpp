/*
 * Builds random practice text of several kinds from fixed tables, each pick taking one draw of the
 * random source through drawIndex, and filters a word list into distinct keyable words. Every
 * drawing function appends items followed by one space, and that is what wordCount relies on.
 * keyableWords and UniqueWords share one vector: the filter appends a candidate, and the table
 * decides whether it stays. materialKind and materialName read the same name table.
 */
#include "material.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <utility>

#include "signs.h"

namespace tikora {
namespace {

// Prefixes of the ITU series as stations use them; a trailing digit is the
// prefix's own, and no call area digit follows it.
constexpr std::array<std::string_view, 44> kPrefixes = {
    "I",  "IK", "IZ", "IW", "IU", "IN3", "IS0", "IT9", "K",  "W",   "N",  "AA", "KB", "G",  "M",
    "2E", "F",  "DL", "DJ", "DK", "EA",  "ON",  "PA",  "OE", "HB9", "SP", "OK", "OM", "HA", "YO",
    "LZ", "SM", "OH", "LA", "OZ", "JA",  "VK",  "ZL",  "VE", "PY",  "LU", "UA", "9A", "S5"};

constexpr std::array<std::string_view, 3> kPortable = {"/P", "/M", "/QRP"};

// Each entry is one item of drawQCodes, picked with equal chance, even when it is several
// characters long.
constexpr std::array<std::string_view, 40> kQCodes = {
    "QRL", "QRM", "QRN", "QRO", "QRP", "QRQ", "QRS", "QRT",  "QRU",  "QRV",
    "QRX", "QRZ", "QSB", "QSL", "QSO", "QSY", "QTH", "QRG",  "QSK",  "QTR",
    "CQ",  "DE",  "TNX", "TU",  "FB",  "OM",  "YL",  "HR",   "UR",   "RST",
    "WX",  "ES",  "FER", "PSE", "AGN", "73",  "CUL", "<AR>", "<SK>", "<KN>"};

// These tables are used only by drawQso: one pick from each per exchange.
constexpr std::array<std::string_view, 12> kNames = {"ANDREA", "MARCO", "LUCA",  "GIANNI",
                                                     "PAOLO",  "JOHN",  "BOB",   "HANS",
                                                     "PIERRE", "ANNA",  "ELENA", "TOM"};
constexpr std::array<std::string_view, 12> kQths = {"ROMA",    "MILANO", "TORINO", "NAPOLI",
                                                    "BOLOGNA", "BARI",   "PARIS",  "MUNICH",
                                                    "LONDON",  "BOSTON", "WIEN",   "MADRID"};
constexpr std::array<std::string_view, 8> kRigs = {"IC7300", "FT991", "K3",    "TS590",
                                                   "FT817",  "KX2",   "IC705", "FT710"};
constexpr std::array<std::string_view, 6> kWeather = {"SUNNY", "CLOUDY", "RAIN",
                                                      "FOG",   "WINDY",  "SNOW"};
constexpr std::array<std::string_view, 6> kRst = {"599", "579", "559", "5NN", "449", "339"};

// The pick is uniform over the table: the index comes from a single draw scaled by drawIndex.
template <std::size_t N>
std::string_view pick(RandomSource& rnd, const std::array<std::string_view, N>& table) {
  return table[drawIndex(rnd, N)];
}

// Each of the `count` capitals takes its own draw, A to Z.
std::string letters(RandomSource& rnd, std::size_t count) {
  std::string out;
  for (std::size_t k = 0; k < count; ++k)
    out.push_back(static_cast<char>('A' + drawIndex(rnd, 26)));
  return out;
}

// The whole part of g: 3.7 gives 3, while zero, negative or NaN give 0.
std::size_t wholePart(double g) { return g > 0 ? static_cast<std::size_t>(std::floor(g)) : 0; }

// This equals the item count only because every item of a draw is followed by exactly one space.
std::size_t wordCount(const std::string& text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), ' '));
}

}  // namespace

namespace {

// materialKind and materialName both scan this table, so for these five kinds each is the inverse
// of the other.
constexpr std::pair<MaterialKind, std::string_view> kKindNames[] = {
    {MaterialKind::Groups, "groups"},
    {MaterialKind::Words, "words"},
    {MaterialKind::Calls, "calls"},
    {MaterialKind::QCodes, "qcodes"},
    {MaterialKind::Qso, "qso"}};

// The words of a list told apart in constant time however long the list:
// an open-addressed table of indices into the words, each with 32 bits of
// its word's hash, so that a probe seldom looks at a word itself.
class UniqueWords {
 public:
  // Room for `expected` words without growing.
  UniqueWords(const std::vector<std::string>& words, std::size_t expected)
      : words_(words), slots_(std::bit_ceil(std::max<std::size_t>(64, expected + expected / 2))) {}

  // Whether the last word is new (and is now known); false when it was there
  // already.
  bool added() {
    // The table grows before the load would pass two thirds. With 64 slots, adding the 43rd word
    // makes 3 × 43 = 129 > 128, so the table doubles first.
    if (3 * (count_ + 1) > 2 * slots_.size()) grow();
    // The candidate is always the last word of the shared vector. The caller pushes it before this
    // call and pops it when this returns false.
    const std::size_t index = words_.size() - 1;
    const auto hash = static_cast<std::uint32_t>(std::hash<std::string>{}(words_[index]));
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
      const std::uint64_t slot = slots_[at];
      if (slot == 0) {
        // Storing index + 1 keeps an occupied slot nonzero even when both the hash and the index
        // are 0, so 0 can mark a free slot.
        slots_[at] = std::uint64_t{hash} << 32 | (index + 1);
        ++count_;
        return true;
      }
      // The 32 hash bits are compared first, and the strings are compared only on a match.
      if (slot >> 32 == hash && words_[(slot & 0xFFFFFFFFu) - 1] == words_[index]) return false;
    }
  }

 private:
  void grow() {
    // The swap leaves the doubled, zeroed table in slots_ and the old one in `old`. Entries are
    // reinserted from their stored hash, so no word is hashed again and indices stay unchanged.
    std::vector<std::uint64_t> old(2 * slots_.size());
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (std::uint64_t slot : old) {
      if (slot == 0) continue;
      std::size_t at = (slot >> 32) & mask;
      while (slots_[at] != 0) at = (at + 1) & mask;
      slots_[at] = slot;
    }
  }

  // A reference to the caller's vector, which must outlive this object. Popping the last word
  // after a false return keeps every stored index valid.
  const std::vector<std::string>& words_;
  std::vector<std::uint64_t> slots_;  // (hash << 32) | (index + 1); 0 for free
  // Occupied slots; only the load check in added() reads it.
  std::size_t count_ = 0;
};

}  // namespace

std::optional<MaterialKind> materialKind(std::string_view name) {
  for (const auto& [kind, kindName] : kKindNames)
    if (kindName == name) return kind;
  return std::nullopt;
}

std::string_view materialName(MaterialKind kind) {
  for (const auto& [k, name] : kKindNames)
    if (k == kind) return name;
  // Reached only for a value outside the five kinds in the table.
  return "groups";
}

std::size_t drawIndex(RandomSource& rnd, std::size_t count) {
  // The draw is scaled to count and then clamped to count - 1, so a draw that reaches count still
  // gives a valid index. For example, count 10 and draw 0.37 give 3.
  const auto k = static_cast<std::size_t>(static_cast<double>(rnd.next()) * count);
  return std::min(k, count - 1);
}

std::string drawCallsign(RandomSource& rnd) {
  std::string call(pick(rnd, kPrefixes));
  // A prefix already ending in a digit, such as HB9 or 9A, gets no call-area digit. IK becomes,
  // say, IK4 before its letters.
  if (call.back() < '0' || call.back() > '9')
    call.push_back(static_cast<char>('0' + drawIndex(rnd, 10)));
  call += letters(rnd, 1 + drawIndex(rnd, 3));
  // A portable suffix is added only when this extra draw is below 0.1.
  if (rnd.next() < 0.1f) call += pick(rnd, kPortable);
  return call;
}

std::string drawCalls(RandomSource& rnd, double g) {
  std::string out;
  for (std::size_t n = 0; n < wholePart(g); ++n) out += drawCallsign(rnd) + ' ';
  return out;
}

std::string drawQCodes(RandomSource& rnd, double g) {
  std::string out;
  for (std::size_t n = 0; n < wholePart(g); ++n) out += std::string(pick(rnd, kQCodes)) + ' ';
  return out;
}

std::string drawWords(RandomSource& rnd, double g, const std::vector<std::string>& words) {
  std::string out;
  // An empty list gives empty text and never reaches drawIndex with a count of 0.
  if (words.empty()) return out;
  for (std::size_t n = 0; n < wholePart(g); ++n) out += words[drawIndex(rnd, words.size())] + ' ';
  return out;
}

std::string drawQso(RandomSource& rnd, double g) {
  std::string out;
  // The word count is checked only between exchanges, so at least one whole exchange is always
  // written, even for g ≤ 0. The text may also overshoot g by up to one exchange.
  while (out.empty() || wordCount(out) < wholePart(g)) {
    const std::string a = drawCallsign(rnd);
    const std::string b = drawCallsign(rnd);
    const std::string rst(pick(rnd, kRst));
    const std::string name(pick(rnd, kNames));
    const std::string qth(pick(rnd, kQths));
    // The temperature is 0 to 29 followed by C, one token.
    const std::string temp = std::to_string(drawIndex(rnd, 30)) + "C";
    out += "CQ CQ DE " + a + ' ' + a + " K ";
    out += a + " DE " + b + ' ' + b + " <KN> ";
    out += b + " DE " + a + " GM TNX FER CALL UR RST " + rst + ' ' + rst + " HR NAME " + name +
           ' ' + name + " QTH " + qth + ' ' + qth + " HW? " + b + " DE " + a + " <KN> ";
    out += a + " DE " + b + " R TNX RIG " + std::string(pick(rnd, kRigs)) + " WX " +
           std::string(pick(rnd, kWeather)) + ' ' + temp + " 73 " + a + " DE " + b + " <SK> ";
  }
  return out;
}

std::vector<std::string> keyableWords(std::string_view list, std::string_view alphabet) {
  // At most one word a line.
  const auto lines = static_cast<std::size_t>(std::count(list.begin(), list.end(), '\n')) + 1;
  std::vector<std::string> words;
  // At most one word is pushed per line and any duplicate is popped at once, so the size never
  // passes `lines` and the reserve avoids reallocation. UniqueWords is sized for that many words.
  words.reserve(lines);
  UniqueWords unique(words, lines);
  std::size_t start = 0;
  while (start < list.size()) {
    std::size_t end = list.find('\n', start);
    if (end == std::string_view::npos) end = list.size();
    std::string_view line = list.substr(start, end - start);
    // When there is no newline, end is the size, so start passes it and the loop ends after the
    // last line. A trailing newline therefore adds no empty word.
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);  // CRLF line ends
    // Length is counted in bytes after the CR is dropped: "A" and words of eleven bytes or more
    // are skipped.
    if (line.size() < 2 || line.size() > 10) continue;
    // Accented letters are non-ASCII bytes, so they fail here, and the line is skipped before
    // readSigns sees it.
    const bool plain = std::all_of(line.begin(), line.end(), [](char c) {
      return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
    std::string refused;
    std::optional<std::string> keyed = plain ? readSigns(line, false, refused) : std::nullopt;
    if (!keyed) continue;
    // With a non-empty alphabet, every byte of the keyed form must appear in it.
    const bool allowed =
        alphabet.empty() || keyed->find_first_not_of(alphabet) == std::string::npos;
    if (!allowed) continue;
    words.push_back(std::move(*keyed));
    if (!unique.added()) words.pop_back();
  }
  return words;
}

}  // namespace tikora
