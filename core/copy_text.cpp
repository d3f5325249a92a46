#include "copy_text.h"

#include <algorithm>

#include "signs.h"

namespace tikora {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kByteOrderMark = 0xFEFF;

// Unicode's blanks (White_Space).
bool blank(char32_t c) {
  return c == ' ' || (c >= '\t' && c <= '\r') || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

// Unicode's line ends: LF, VT, FF, CR (alone or before LF), NEL, LS and PS.
bool lineEnd(char32_t c) {
  return (c >= '\n' && c <= '\r') || c == 0x85 || c == 0x2028 || c == 0x2029;
}

// Decodes the UTF-8 character at `text[pos]` and moves `pos` past it. Each
// byte that does not belong to a well-formed character reads as one U+FFFD,
// whatever the bytes around it.
char32_t decodeUtf8(std::string_view text, std::size_t& pos) {
  const std::size_t start = pos;
  const auto illFormed = [&] {
    pos = start + 1;
    return kReplacement;
  };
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
    return illFormed();
  }
  for (int k = 0; k < length; ++k) {
    if (pos >= text.size()) return illFormed();
    const auto next = static_cast<unsigned char>(text[pos]);
    if ((next & 0xC0u) != 0x80u) return illFormed();
    c = (c << 6) | (next & 0x3Fu);
    ++pos;
  }
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return illFormed();
  return c;
}

// Decodes the UTF-16 character at `text[pos]` (little-endian unless
// `bigEndian`) and moves `pos` past it.
char32_t decodeUtf16(std::string_view text, std::size_t& pos, bool bigEndian) {
  const auto unit = [&]() -> char32_t {
    if (pos + 2 > text.size()) {
      pos = text.size();
      return kReplacement;  // an odd byte at the end
    }
    const auto first = static_cast<unsigned char>(text[pos]);
    const auto second = static_cast<unsigned char>(text[pos + 1]);
    pos += 2;
    return bigEndian ? char32_t{first} << 8 | second : char32_t{second} << 8 | first;
  };
  const char32_t high = unit();
  if (high < 0xD800 || high > 0xDFFF) return high;
  if (high > 0xDBFF || pos + 2 > text.size()) return kReplacement;
  const std::size_t before = pos;
  const char32_t low = unit();
  if (low < 0xDC00 || low > 0xDFFF) {
    pos = before;  // a lone high surrogate: what follows is read on its own
    return kReplacement;
  }
  return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}

// The copy's character for prosign `code`: the punctuation keyed the same
// (signs.h), or one of its own beyond Unicode, in the order of kProsignNames.
char32_t symbolOfProsignCode(char code) {
  if (code == 0) return 0;
  if (const char twin = soundTwin(code); twin != 0) return static_cast<unsigned char>(twin);
  char32_t own = kFirstProsignSymbol;
  for (std::string_view name : kProsignNames) {
    const char other = prosignCode(name);
    if (other == code) return own;
    if (soundTwin(other) == 0) ++own;
  }
  return 0;
}

char32_t symbolOfProsign(char32_t first, char32_t second) {
  if (first < 'A' || first > 'Z' || second < 'A' || second > 'Z') return 0;
  const char name[] = {static_cast<char>(first), static_cast<char>(second)};
  return symbolOfProsignCode(prosignCode(std::string_view(name, 2)));
}

// Turns the last four characters of the group `out` is building into one
// when they write a prosign.
void joinProsign(CopyText& out) {
  const std::u32string& s = out.symbols;
  if (s.size() < 4 || static_cast<std::int32_t>(s.size()) - 4 < out.groupStarts.back()) return;
  const std::size_t at = s.size() - 4;
  if (s[at] != '<' || s[at + 3] != '>') return;
  if (const char32_t symbol = symbolOfProsign(s[at + 1], s[at + 2]); symbol != 0) {
    out.symbols.replace(at, 4, 1, symbol);
  }
}

// The length of the line end at the start of `text`, as readSentText ends a
// line: LF, CR LF, CR, VT, FF, NEL, LS or PS; 0 when none is there.
std::size_t lineEndLength(std::string_view text) {
  for (std::string_view end :
       {"\r\n", "\n", "\r", "\v", "\f", "\xC2\x85", "\xE2\x80\xA8", "\xE2\x80\xA9"})
    if (text.starts_with(end)) return end.size();
  return 0;
}

}  // namespace

std::string_view nextLine(std::string_view& text) {
  std::size_t end = 0;
  while (end < text.size() && lineEndLength(text.substr(end)) == 0) ++end;
  const std::string_view line = text.substr(0, end);
  text.remove_prefix(end + lineEndLength(text.substr(end)));
  return line;
}

char32_t prosignSymbol(std::string_view name) {
  const char32_t symbol = symbolOfProsignCode(prosignCode(name));
  return symbol >= kFirstProsignSymbol ? symbol : 0;
}

std::string prosignWritten(char32_t symbol) {
  for (std::string_view name : kProsignNames)
    if (symbol != 0 && prosignSymbol(name) == symbol) return "<" + std::string(name) + ">";
  return {};
}

char32_t copySymbolOf(char keyed) {
  const CopyText text = readCopyText(writtenSigns(std::string(1, keyed)));
  return text.size() == 1 ? text.symbols[0] : static_cast<unsigned char>(keyed);
}

std::int32_t CopyText::groupOf(std::int32_t index) const {
  const auto after = std::upper_bound(groupStarts.begin(), groupStarts.end(), index);
  return static_cast<std::int32_t>(after - groupStarts.begin()) - 1;
}

std::int32_t CopyText::groupEnd(std::int32_t group) const {
  const auto next = static_cast<std::size_t>(group) + 1;
  return next < groupStarts.size() ? groupStarts[next] : size();
}

namespace {

// Reads `text` as readCopyText does; with `skipNotes`, a line whose first
// character is '#' is no part of it.
CopyText readText(std::string_view text, bool skipNotes) {
  const bool utf16 = text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF");
  const bool bigEndian = text.starts_with("\xFE\xFF");
  CopyText out;
  bool inGroup = false;
  bool lineStart = true;
  bool inNote = false;
  std::size_t pos = 0;
  while (pos < text.size()) {
    char32_t c = utf16 ? decodeUtf16(text, pos, bigEndian) : decodeUtf8(text, pos);
    if (c == kByteOrderMark) continue;
    inNote = lineEnd(c) ? false : inNote || (skipNotes && lineStart && c == '#');
    lineStart = lineEnd(c);
    if (inNote) continue;
    if (blank(c)) {
      inGroup = false;
      continue;
    }
    if (c >= 'a' && c <= 'z') c = c - 'a' + 'A';
    if (c == 0xD7) c = 'X';  // the multiplication sign is keyed as X
    if (!inGroup) out.groupStarts.push_back(out.size());
    out.symbols.push_back(c);
    inGroup = true;
    if (c == '>') joinProsign(out);
  }
  return out;
}

}  // namespace

CopyText readCopyText(std::string_view text) { return readText(text, false); }

CopyText readSentText(std::string_view text) { return readText(text, true); }

std::string toUtf8(char32_t c) {
  std::string out;
  if (c > 0x10FFFF) {
    out = toUtf8(kReplacement);  // no character of Unicode: a prosign's own, say
  } else if (c < 0x80) {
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
