#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tikora {

// A text split into groups for checking a copy: its characters without any
// blank, ASCII letters in capitals, and where each group begins.
//
// The text is UTF-8, or UTF-16 when it begins with UTF-16's byte-order mark
// (either byte order). A byte-order mark is no character, wherever it
// stands. Every Unicode blank (space, tab, line breaks, no-break and the
// other typographic spaces) ends a group. Anything else is a character, a
// NUL and other control characters too; bytes that are not valid UTF-8 (or
// a lone UTF-16 surrogate) read as U+FFFD.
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

//
// A prosign written <AR> (any case, inside one group) is one character.
// Characters that sound the same are the same character: <AR> is "+", <BT>
// is "=", <KN> is "(" and the multiplication sign "×" is "X"; the other
// prosigns are characters of their own (see prosignSymbol). Which prosign
// sounds as which punctuation comes from the sign table (signs.h).
CopyText readCopyText(std::string_view text);

// The sent text, read as readCopyText reads a copy, less its notes: a line
// whose first character (after any byte-order mark) is '#', such as the head
// of an answer key, is left out whole. A line ends at LF, CR, CR LF, VT, FF,
// NEL (U+0085), LS (U+2028) or PS (U+2029), so that a key saved with the
// line ends of any system keeps its groups.
CopyText readSentText(std::string_view text);

// The characters of the prosigns without a punctuation twin lie beyond
// Unicode (and beyond kNoCharacter), so that nothing a learner can type,
// a private-use character neither, is read as one: only the written form
// <SK> is.
inline constexpr char32_t kFirstProsignSymbol = 0x110001;

// The first line of a UTF-8 text, without its line end (one of those that
// readSentText knows); `text` loses both.
std::string_view nextLine(std::string_view& text);

// The character of a prosign without a punctuation twin (SK, BK, SN, CT),
// from kFirstProsignSymbol on; 0 for any other name.
char32_t prosignSymbol(std::string_view name);
// The written form ("<SK>") of such a character; empty for any other.
std::string prosignWritten(char32_t symbol);

// The character the copy check reads for one keyed character (signs.h):
// "+" for <AR> as for "+", the one of its own for <SK>, capitals for
// letters. Two keyed characters that give the same are the same in a copy.
char32_t copySymbolOf(char keyed);

// The longest text, in bytes, that a copy is checked against or as: more
// than thirteen times an exercise of 100 groups, or a text of some 1,300
// words. Checking two unrelated texts of this size takes the longest.
inline constexpr std::size_t kMaxCopyTextBytes = 8 * 1024;

// One character as UTF-8.
std::string toUtf8(char32_t c);

}  // namespace tikora
