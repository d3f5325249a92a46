#include "copy_score.h"

#include <gtest/gtest.h>

namespace tikora {
namespace {

TEST(CompareCopy, CountsRateAndPerfectGroups) {
  struct {
    const char* sent;
    const char* copy;
    std::int64_t correct, substituted, dropped, extra, perfect;
    double cer;
  } const cases[] = {
      {"ABCDE FGHIJ KLMNO ", "abcde fghij klmno", 15, 0, 0, 0, 3, 0.0},
      {"ABCDE FGHIJ KLMNO ", "ABXDE FGHIJ KLMNO", 14, 1, 0, 0, 2, 1.0 / 15},
      {"ABCDE FGHIJ KLMNO ", "ABCDE KLMNO", 10, 0, 5, 0, 2, 5.0 / 15},
      {"ABCDE FGHIJ KLMNO ", "ABCDE FGHIJ QQQQQ KLMNO", 15, 0, 0, 5, 3, 5.0 / 15},
      // an extra character inside a group spoils it; between groups it does not
      {"ABCDE FGHIJ ", "ABCZDE FGHIJ", 10, 0, 0, 1, 1, 1.0 / 10},
      {"ABCDE FGHIJ ", "", 0, 0, 10, 0, 0, 1.0},
      {"", "ABC", 0, 0, 0, 3, 0, 3.0},
      {"", "", 0, 0, 0, 0, 0, 0.0},
  };
  for (const auto& c : cases) {
    const CopyScore s = compareCopy(c.sent, c.copy).score;
    SCOPED_TRACE(std::string(c.sent) + " / " + c.copy);
    EXPECT_EQ(s.correct, c.correct);
    EXPECT_EQ(s.substituted, c.substituted);
    EXPECT_EQ(s.dropped, c.dropped);
    EXPECT_EQ(s.extra, c.extra);
    EXPECT_EQ(s.perfectGroups, c.perfect);
    EXPECT_DOUBLE_EQ(s.cer, c.cer);
    EXPECT_EQ(s.sent, s.correct + s.substituted + s.dropped);
  }
}

TEST(CompareCopy, ConfusionsMostFrequentFirst) {
  const CopyScore s = compareCopy("HABCD HEFGI SJKLM 5NOPQ ", "sabcd sefgi ijklm nopqr").score;
  const std::vector<std::tuple<char32_t, char32_t, std::int64_t>> expected = {
      {U'H', U'S', 2}, {kNoCharacter, U'R', 1}, {U'5', kNoCharacter, 1}, {U'S', U'I', 1}};
  ASSERT_EQ(s.confusions.size(), expected.size());
  for (std::size_t k = 0; k < expected.size(); ++k) {
    EXPECT_EQ(s.confusions[k].sent, std::get<0>(expected[k])) << k;
    EXPECT_EQ(s.confusions[k].copied, std::get<1>(expected[k])) << k;
    EXPECT_EQ(s.confusions[k].count, std::get<2>(expected[k])) << k;
  }
}

TEST(CompareCopy, ErrorsByPlaceInTheGroupAndByThird) {
  // Nine groups, three to a third: errors at places 1, 1, 3 in the first
  // third, none in the second, place 5 twice in the last.
  const char* sent = "ABCDE FGHIJ KLMNO PQRST UVWXY Z0123 45678 9ABCD EFGHI ";
  const char* copy = "XBCDE ?GHIJ KL?NO PQRST UVWXY Z0123 45678 9ABC? EFGH";
  const CopyScore s = compareCopy(sent, copy).score;
  EXPECT_EQ(s.byPosition, (std::array<std::int64_t, 5>{2, 0, 1, 0, 2}));
  EXPECT_EQ(s.byThird, (std::array<std::int64_t, 3>{3, 0, 2}));
  // Places past the fifth of a longer word are not counted by place.
  const CopyScore word = compareCopy("CQCQCQ DE ", "CQCQCX DE").score;
  EXPECT_EQ(word.substituted, 1);
  EXPECT_EQ(word.byPosition, (std::array<std::int64_t, 5>{}));
}

}  // namespace
}  // namespace tikora
