#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tikora {

// A text split into groups for checking a copy: the characters without any
// blank (space, tab, line break), ASCII letters in capitals, and where each
// group begins. Bytes that are not valid UTF-8 read as U+FFFD.
struct CopyText {
  std::u32string symbols;
  std::vector<std::int32_t> groupStarts;  // first symbol of each group, ascending

  std::int32_t size() const { return static_cast<std::int32_t>(symbols.size()); }
  std::int32_t groups() const { return static_cast<std::int32_t>(groupStarts.size()); }
  // The group that holds symbol `index`.
  std::int32_t groupOf(std::int32_t index) const;
  // One past the last symbol of group `group`.
  std::int32_t groupEnd(std::int32_t group) const;
};

CopyText readCopyText(std::string_view text);

// One character as UTF-8.
std::string toUtf8(char32_t c);

}  // namespace tikora
