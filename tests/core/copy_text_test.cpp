#include "copy_text.h"

#include <gtest/gtest.h>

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
       U"X\uFFFDY\uFFFDZ\uFFFD",
       {0, 3, 4}},
      {"\xf0\x9f\x93\xbb", U"\U0001F4FB", {0}},
  };
  for (const auto& c : cases) {
    const CopyText t = readCopyText(c.text);
    EXPECT_EQ(t.symbols, c.symbols) << c.text;
    EXPECT_EQ(t.groupStarts, c.starts) << c.text;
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
