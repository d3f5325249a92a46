#include "copy_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

namespace tikora {
namespace {

TEST(ReadCopyText, BlanksSplitGroupsAsciiLettersBecomeCapitals) {
  struct {
    const char* text;
    std::u32string symbols;
    std::vector<std::int32_t> starts;
  } const cases[] = {
      {"", U"", {}},
      {" \t\r\n", U"", {}},
      {"abCde 12345 ", U"ABCDE12345", {0, 5}},
      {"\n  ab\r\n\tc?d\v\fé ", U"ABC?Dé", {0, 2, 5}},
      {"x\xff"
       "y \xe2\x82 z\xc3",
       U"X\uFFFDY\uFFFD\uFFFDZ\uFFFD",
       {0, 3, 5}},
      {"\xf0\x9f\x93\xbb", U"\U0001F4FB", {0}},
  };
  for (const auto& c : cases) {
    const CopyText t = readCopyText(c.text);
    EXPECT_EQ(t.symbols, c.symbols) << c.text;
    EXPECT_EQ(t.groupStarts, c.starts) << c.text;
  }
}

// A text and how it reads: its characters and where its groups begin.
struct TextCase {
  const char* name;
  std::string_view text;
  std::u32string symbols;
  std::vector<std::int32_t> starts;
};

// What an editor or another program may leave in a file: each row the
// smallest text that shows the rule.
TEST(ReadCopyText, MarksBlanksAndEncodings) {
  using namespace std::string_view_literals;
  const TextCase cases[] = {
      {"UTF-8 mark before the text",
       "\xEF\xBB\xBF"
       "ab"sv,
       U"AB",
       {0}},
      {"nothing but a mark", "\xEF\xBB\xBF"sv, U"", {}},
      {"a mark inside a group",
       "a\xEF\xBB\xBF"
       "b"sv,
       U"AB",
       {0}},
      {"NUL", "a\0b"sv, std::u32string(U"A\0B", 3), {0}},
      {"no-break space",
       "a\xC2\xA0"
       "b"sv,
       U"AB",
       {0, 1}},
      {"narrow no-break space",
       "a\xE2\x80\xAF"
       "b"sv,
       U"AB",
       {0, 1}},
      {"thin space",
       "a\xE2\x80\x89"
       "b"sv,
       U"AB",
       {0, 1}},
      {"ideographic space",
       "a\xE3\x80\x80"
       "b"sv,
       U"AB",
       {0, 1}},
      {"next line",
       "a\xC2\x85"
       "b"sv,
       U"AB",
       {0, 1}},
      {"line separator",
       "a\xE2\x80\xA8"
       "b"sv,
       U"AB",
       {0, 1}},
      {"UTF-16, little-endian",
       "\xFF\xFE"
       "a\0 \0b\0"sv,
       U"AB",
       {0, 1}},
      {"UTF-16, big-endian", "\xFE\xFF\0a\0 \0b"sv, U"AB", {0, 1}},
      {"UTF-16 no-break space and é",
       "\xFF\xFE"
       "a\0\xA0\0\xE9\0"sv,
       U"Aé",
       {0, 1}},
      {"UTF-16 pair", "\xFF\xFE=\xD8\xFB\xDC"sv, U"\U0001F4FB", {0}},
      {"UTF-16 lone surrogate",
       "\xFF\xFE=\xD8"
       "a\0"sv,
       U"\uFFFDA",
       {0}},
      {"UTF-16 odd byte",
       "\xFF\xFE"
       "a\0b"sv,
       U"A\uFFFD",
       {0}},
      {"UTF-16 mark alone", "\xFF\xFE"sv, U"", {}},
  };
  for (const auto& c : cases) {
    const CopyText t = readCopyText(c.text);
    EXPECT_EQ(t.symbols, c.symbols) << c.name;
    EXPECT_EQ(t.groupStarts, c.starts) << c.name;
  }
}

// Every byte that is no part of a well-formed UTF-8 character is one
// character U+FFFD, whatever its pattern: each row the smallest text of one.
TEST(ReadCopyText, EachIllFormedByteIsOneCharacter) {
  const std::pair<std::string_view, std::size_t> cases[] = {
      {"\xFF", 1},              // never in UTF-8
      {"\x80", 1},              // a continuation alone
      {"\xC3", 1},              // a lead at the end
      {"\xE2\x82", 2},          // a character cut short
      {"\xC0\x80", 2},          // an overlong NUL
      {"\xE0\x80\x80", 3},      // an overlong NUL in three bytes
      {"\xED\xA0\x80", 3},      // a surrogate
      {"\xF4\x90\x80\x80", 4},  // beyond Unicode
      {"\xF5\x80\x80\x80", 4},  // a lead beyond Unicode
      {"\xE9t\xE9", 2},         // Latin-1 "été": one each
  };
  for (const auto& [text, replaced] : cases) {
    const std::u32string symbols = readCopyText(text).symbols;
    EXPECT_EQ(static_cast<std::size_t>(std::count(symbols.begin(), symbols.end(), U'\uFFFD')),
              replaced)
        << testing::PrintToString(std::string(text));
  }
}

TEST(ReadCopyText, GroupOfAndGroupEnd) {
  const CopyText t = readCopyText("AB CDE F");
  const std::int32_t groups[] = {0, 0, 1, 1, 1, 2};
  for (std::int32_t k = 0; k < t.size(); ++k) EXPECT_EQ(t.groupOf(k), groups[k]) << k;
  EXPECT_EQ(t.groupEnd(0), 2);
  EXPECT_EQ(t.groupEnd(1), 5);
  EXPECT_EQ(t.groupEnd(2), 6);
}

// The head of an answer key, in every encoding a copy may come in: lines that
// begin with '#' are no part of the sent text, a '#' anywhere else is.
TEST(ReadSentText, LeavesOutLinesThatBeginWithHash) {
  using namespace std::string_view_literals;
  const TextCase cases[] = {
      {"head then groups", "# Tikora: 2 gruppi\n# seme 7\nab cd\n"sv, U"ABCD", {0, 2}},
      {"note between lines", "ab\n#cd\nef"sv, U"ABEF", {0, 2}},
      {"CR LF lines", "# x\r\nab\r\n#y z\r\ncd"sv, U"ABCD", {0, 2}},
      {"CR lines (old Mac)", "# x\rab\r#y z\rcd"sv, U"ABCD", {0, 2}},
      {"NEL lines", "# x\u0085ab\u0085#y\u0085cd"sv, U"ABCD", {0, 2}},
      {"LS lines", "# x\u2028ab\u2028#y\u2028cd"sv, U"ABCD", {0, 2}},
      {"PS lines", "# x\u2029ab"sv, U"AB", {0}},
      {"form feed", "# x\fab"sv, U"AB", {0}},
      {"hash inside a line", "a#b #c\n"sv, U"A#B#C", {0, 3}},
      {"hash after a blank", " #ab"sv, U"#AB", {0}},
      {"last line a note, no line break", "ab\n# fine"sv, U"AB", {0}},
      {"UTF-8 mark before the head", "\xEF\xBB\xBF# x\nab"sv, U"AB", {0}},
      {"UTF-16 little-endian", "\xFF\xFE#\0x\0\n\0a\0b\0"sv, U"AB", {0}},
      {"UTF-16 big-endian", "\xFE\xFF\0#\0x\0\n\0a\0b"sv, U"AB", {0}},
  };
  for (const auto& c : cases) {
    const CopyText t = readSentText(c.text);
    EXPECT_EQ(t.symbols, c.symbols) << c.name;
    EXPECT_EQ(t.groupStarts, c.starts) << c.name;
    // A copy keeps every '#' it holds.
    EXPECT_EQ(readCopyText(c.text).symbols.find(U'#') != std::u32string::npos,
              std::string_view(c.text).find('#') != std::string_view::npos)
        << c.name;
  }
}

TEST(ToUtf8, EveryLengthRoundTrips) {
  for (char32_t c : {U'A', U'é', U'€', U'\U0001F4FB', U'\uFFFD'}) {
    const CopyText t = readCopyText(toUtf8(c));
    ASSERT_EQ(t.symbols.size(), 1u);
    EXPECT_EQ(t.symbols[0], c);
  }
  EXPECT_EQ(toUtf8(U'é'), "\xc3\xa9");
}

}  // namespace
}  // namespace tikora
