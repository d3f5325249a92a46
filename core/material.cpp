#include "material.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <unordered_set>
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

constexpr std::array<std::string_view, 40> kQCodes = {
    "QRL", "QRM", "QRN", "QRO", "QRP", "QRQ", "QRS", "QRT",  "QRU",  "QRV",
    "QRX", "QRZ", "QSB", "QSL", "QSO", "QSY", "QTH", "QRG",  "QSK",  "QTR",
    "CQ",  "DE",  "TNX", "TU",  "FB",  "OM",  "YL",  "HR",   "UR",   "RST",
    "WX",  "ES",  "FER", "PSE", "AGN", "73",  "CUL", "<AR>", "<SK>", "<KN>"};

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

template <std::size_t N>
std::string_view pick(RandomSource& rnd, const std::array<std::string_view, N>& table) {
  return table[drawIndex(rnd, N)];
}

std::string letters(RandomSource& rnd, std::size_t count) {
  std::string out;
  for (std::size_t k = 0; k < count; ++k)
    out.push_back(static_cast<char>('A' + drawIndex(rnd, 26)));
  return out;
}

std::size_t wholePart(double g) { return g > 0 ? static_cast<std::size_t>(std::floor(g)) : 0; }

std::size_t wordCount(const std::string& text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), ' '));
}

}  // namespace

namespace {

constexpr std::pair<MaterialKind, std::string_view> kKindNames[] = {
    {MaterialKind::Groups, "groups"},
    {MaterialKind::Words, "words"},
    {MaterialKind::Calls, "calls"},
    {MaterialKind::QCodes, "qcodes"},
    {MaterialKind::Qso, "qso"}};

}  // namespace

std::optional<MaterialKind> materialKind(std::string_view name) {
  for (const auto& [kind, kindName] : kKindNames)
    if (kindName == name) return kind;
  return std::nullopt;
}

std::string_view materialName(MaterialKind kind) {
  for (const auto& [k, name] : kKindNames)
    if (k == kind) return name;
  return "groups";
}

std::size_t drawIndex(RandomSource& rnd, std::size_t count) {
  const auto k = static_cast<std::size_t>(static_cast<double>(rnd.next()) * count);
  return std::min(k, count - 1);
}

std::string drawCallsign(RandomSource& rnd) {
  std::string call(pick(rnd, kPrefixes));
  if (call.back() < '0' || call.back() > '9')
    call.push_back(static_cast<char>('0' + drawIndex(rnd, 10)));
  call += letters(rnd, 1 + drawIndex(rnd, 3));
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
  if (words.empty()) return out;
  for (std::size_t n = 0; n < wholePart(g); ++n) out += words[drawIndex(rnd, words.size())] + ' ';
  return out;
}

std::string drawQso(RandomSource& rnd, double g) {
  std::string out;
  while (out.empty() || wordCount(out) < wholePart(g)) {
    const std::string a = drawCallsign(rnd);
    const std::string b = drawCallsign(rnd);
    const std::string rst(pick(rnd, kRst));
    const std::string name(pick(rnd, kNames));
    const std::string qth(pick(rnd, kQths));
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
  std::vector<std::string> words;
  // Each word once, found in constant time however long the list: the set
  // holds indices into `words`, hashed by the word they stand for.
  const auto hash = [&words](std::size_t k) { return std::hash<std::string>{}(words[k]); };
  const auto same = [&words](std::size_t a, std::size_t b) { return words[a] == words[b]; };
  std::unordered_set<std::size_t, decltype(hash), decltype(same)> seen(0, hash, same);
  std::size_t start = 0;
  while (start < list.size()) {
    std::size_t end = list.find('\n', start);
    if (end == std::string_view::npos) end = list.size();
    std::string_view line = list.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);  // CRLF line ends
    if (line.size() < 2 || line.size() > 10) continue;
    const bool plain = std::all_of(line.begin(), line.end(), [](char c) {
      return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
    std::string refused;
    std::optional<std::string> keyed = plain ? readSigns(line, false, refused) : std::nullopt;
    if (!keyed) continue;
    const bool allowed =
        alphabet.empty() || keyed->find_first_not_of(alphabet) == std::string::npos;
    if (!allowed) continue;
    words.push_back(std::move(*keyed));
    if (!seen.insert(words.size() - 1).second) words.pop_back();
  }
  return words;
}

}  // namespace tikora
