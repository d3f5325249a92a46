/*
 * Turns written text into keyed bytes and back through one table of signs. signAt decides what
 * each written character keys. readSigns stops at the first character without a code, keyedSigns
 * skips it, and writtenSigns reverses both through the same table.
 */
#include "signs.h"

#include <array>
#include <utility>

#include "morse.h"

namespace tikora {
namespace {

// Punctuation keys as its own byte, while the multiplication sign and the prosigns use bytes below
// 0x20. This is why the lookups for typed text check the byte first.
constexpr std::array<Sign, 21> kSigns = {{
    {'.', ".", ".-.-.-", "punto"},
    {',', ",", "--..--", "virgola"},
    {':', ":", "---...", "due punti"},
    {'?', "?", "..--..", "punto interrogativo"},
    {'\'', "'", ".----.", "apostrofo"},
    {'-', "-", "-....-", "trattino"},
    {'/', "/", "-..-.", "barra"},
    {'(', "(", "-.--.", "parentesi aperta"},
    {')', ")", "-.--.-", "parentesi chiusa"},
    {'"', "\"", ".-..-.", "virgolette"},
    {'=', "=", "-...-", "uguale"},
    {'+', "+", ".-.-.", "più"},
    {'@', "@", ".--.-.", "chiocciola"},
    {'\x17', "×", "-..-", "per"},
    {'\x10', "<AR>", ".-.-.", "segno A R"},
    {'\x11', "<SK>", "...-.-", "segno S K"},
    {'\x12', "<BT>", "-...-", "segno B T"},
    {'\x13', "<KN>", "-.--.", "segno K N"},
    {'\x14', "<BK>", "-...-.-", "segno B K"},
    {'\x15', "<SN>", "...-.", "segno S N"},
    {'\x16', "<CT>", "-.-.-", "segno C T"},
}};

constexpr std::string_view kTimes = "\xC3\x97";  // × in UTF-8

bool blank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The length of the UTF-8 character that starts with `lead`, for naming it.
std::size_t utf8Length(unsigned char lead) {
  // Continuation bytes and ASCII both count as one, so a stray byte is refused or skipped on its
  // own.
  return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

}  // namespace

char prosignAt(std::string_view text, std::size_t pos) {
  // Needs four bytes from pos: "<kn>" ending the text passes because pos + 3 is then its last
  // index. Its letters are raised to "KN" before the lookup.
  if (pos + 3 >= text.size() || text[pos] != '<' || text[pos + 3] != '>') return 0;
  return prosignCode(std::string{upper(text[pos + 1]), upper(text[pos + 2])});
}

const Sign* signOf(char code) {
  for (const Sign& s : kSigns)
    if (s.code == code) return &s;
  return nullptr;
}

std::string_view signElements(char code) {
  const Sign* s = signOf(code);
  return s ? s->elements : std::string_view{};
}

char soundTwin(char code) {
  const Sign* sign = static_cast<unsigned char>(code) < 0x20 ? signOf(code) : nullptr;
  if (sign == nullptr) return 0;
  // Scans printable ASCII for a character with the same elements; the first match wins.
  for (char c = ' '; c < '\x7f'; ++c)
    if (morse(c) == sign->elements) return c;
  return 0;
}

char prosignCode(std::string_view name) {
  // Position k in kProsignNames gives byte 0x10 + k, so "KN" at index 3 gives 0x13, and the
  // table's prosign codes must follow this order.
  for (std::size_t k = 0; k < std::size(kProsignNames); ++k)
    if (kProsignNames[k] == name) return static_cast<char>('\x10' + k);
  return 0;
}

namespace {

// The keyed byte of the character (not blank) written at `text[pos]`, 0 for
// one without a code, and how many bytes it takes.
std::pair<char, std::size_t> signAt(std::string_view text, std::size_t pos) {
  const char c = upper(text[pos]);
  if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return {c, 1};
  // "×" is tested before punctuation because its lead byte would otherwise be refused as a
  // character without a code.
  if (text.substr(pos).starts_with(kTimes)) return {'\x17', kTimes.size()};
  if (const char prosign = prosignAt(text, pos); prosign != 0) return {prosign, 4};
  // The check for bytes below 0x20 keeps a control byte typed in the text from matching a
  // prosign's code.
  if (static_cast<unsigned char>(c) >= 0x20 && signOf(c)) return {c, 1};
  return {0, utf8Length(static_cast<unsigned char>(c))};
}

}  // namespace

std::optional<std::string> readSigns(std::string_view text, bool spaces, std::string& refused) {
  std::string out;
  for (std::size_t pos = 0; pos < text.size();) {
    if (blank(text[pos])) {
      // A blank run at the start is dropped and any other run becomes one space, so a run at the
      // end still leaves one trailing space.
      if (spaces && !out.empty() && out.back() != ' ') out.push_back(' ');
      ++pos;
      continue;
    }
    const auto [sign, length] = signAt(text, pos);
    if (sign == 0) {
      // Refused holds the whole UTF-8 character, such as both bytes of "é".
      refused = std::string(text.substr(pos, length));
      return std::nullopt;
    }
    out.push_back(sign), pos += length;
  }
  return out;
}

std::string keyedSigns(std::string_view text) {
  std::string out;
  for (std::size_t pos = 0; pos < text.size();) {
    if (blank(text[pos])) {
      ++pos;
      continue;
    }
    const auto [sign, length] = signAt(text, pos);
    if (sign != 0) out.push_back(sign);
    pos += length;
  }
  return out;
}

std::string writtenSigns(std::string_view keyed) {
  std::string out;
  for (char c : keyed) {
    // Only bytes below 0x20 are looked up, so punctuation is kept as its own byte and "×" comes
    // back as UTF-8.
    const Sign* s = static_cast<unsigned char>(c) < 0x20 ? signOf(c) : nullptr;
    if (s)
      out += s->written;
    else
      out.push_back(c);
  }
  return out;
}

}  // namespace tikora
