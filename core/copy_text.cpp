#include "copy_text.h"

#include <algorithm>

namespace tikora {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool blank(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Decodes the character at `text[pos]` and moves `pos` past it.
char32_t decode(std::string_view text, std::size_t& pos) {
  const auto lead = static_cast<unsigned char>(text[pos++]);
  if (lead < 0x80) return lead;
  int length = 0;
  char32_t c = 0;
  char32_t least = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 1, c = lead & 0x1Fu, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 2, c = lead & 0x0Fu, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 3, c = lead & 0x07u, least = 0x10000;
  } else {
    return kReplacement;
  }
  for (int k = 0; k < length; ++k) {
    if (pos >= text.size()) return kReplacement;
    const auto next = static_cast<unsigned char>(text[pos]);
    if ((next & 0xC0u) != 0x80u) return kReplacement;
    c = (c << 6) | (next & 0x3Fu);
    ++pos;
  }
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return kReplacement;
  return c;
}

}  // namespace

std::int32_t CopyText::groupOf(std::int32_t index) const {
  const auto after = std::upper_bound(groupStarts.begin(), groupStarts.end(), index);
  return static_cast<std::int32_t>(after - groupStarts.begin()) - 1;
}

std::int32_t CopyText::groupEnd(std::int32_t group) const {
  const auto next = static_cast<std::size_t>(group) + 1;
  return next < groupStarts.size() ? groupStarts[next] : size();
}

CopyText readCopyText(std::string_view text) {
  CopyText out;
  bool inGroup = false;
  std::size_t pos = 0;
  while (pos < text.size()) {
    if (blank(static_cast<unsigned char>(text[pos]))) {
      ++pos;
      inGroup = false;
      continue;
    }
    char32_t c = decode(text, pos);
    if (c >= 'a' && c <= 'z') c = c - 'a' + 'A';
    if (!inGroup) out.groupStarts.push_back(out.size());
    out.symbols.push_back(c);
    inGroup = true;
  }
  return out;
}

std::string toUtf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
  return out;
}

}  // namespace tikora
