/*
 * Names one character for messages. It decodes a whole UTF-8 character to its code point and
 * returns the character itself when it prints visibly, U+XXXX when it would not show, and the
 * first byte in hex when the input is not one whole UTF-8 character.
 */
#include "character_name.h"

#include <cstdint>
#include <cstdio>

namespace tikora {
namespace {

// The code point of a whole UTF-8 character; -1 for anything else.
std::int32_t codePoint(std::string_view c) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(c[k]); };
  if (c.size() == 1) return byte(0) < 0x80 ? byte(0) : -1;
  // The lead byte gives the length; a continuation byte gives 0 and so never matches. For example,
  // C3 A9 has length 2, so cp = 0xC3 & 0x1F = 3, then 3<<6 | 0x29 = 0xE9.
  const std::size_t length = byte(0) >= 0xF0 ? 4 : byte(0) >= 0xE0 ? 3 : byte(0) >= 0xC0 ? 2 : 0;
  if (length != c.size()) return -1;
  std::int32_t cp = byte(0) & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(k) & 0xC0) != 0x80) return -1;
    cp = cp << 6 | (byte(k) & 0x3F);
  }
  return cp;
}

// Whether the character prints as nothing, or as a mere blank.
bool unseen(std::int32_t cp) {
  return cp <= 0x20 || (cp >= 0x7F && cp <= 0xA0) || cp == 0xAD || cp == 0x1680 || cp == 0x180E ||
         (cp >= 0x2000 && cp <= 0x200F) || (cp >= 0x2028 && cp <= 0x202F) ||
         (cp >= 0x205F && cp <= 0x206F) || cp == 0x3000 || cp == 0xFEFF ||
         (cp >= 0xFFF0 && cp <= 0xFFFF) || (cp >= 0xE000 && cp <= 0xF8FF);
}

}  // namespace

std::string characterName(std::string_view character) {
  char text[16];
  const std::int32_t cp = codePoint(character);
  if (cp < 0) {
    std::snprintf(text, sizeof text, "0x%02X",
                  character.empty() ? 0u : static_cast<unsigned char>(character[0]));
    return text;
  }
  if (!unseen(cp)) return std::string(character);
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(cp));
  return text;
}

}  // namespace tikora
