#include "copy_score.h"

#include <gtest/gtest.h>

#include <string_view>
#include <tuple>
#include <vector>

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
      {"A B", "A X B", 2, 0, 0, 1, 2, 1.0 / 2},
      // nor does one written onto a group, at either edge: its copy is more
      // than its characters
      {"A B", "AX B", 2, 0, 0, 1, 1, 1.0 / 2},
      {"A B", "XA B", 2, 0, 0, 1, 1, 1.0 / 2},
      {"A B", "A XB", 2, 0, 0, 1, 1, 1.0 / 2},
      {"A", "AX", 1, 0, 0, 1, 0, 1.0},
      {"ABCDE FGHIJ", "ABCDEX FGHIJ", 10, 0, 0, 1, 1, 1.0 / 10},
      // a group split or two groups joined in the copy are still perfect
      {"ABCDE FGHIJ", "AB CDEFGHIJ", 10, 0, 0, 0, 2, 0.0},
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
  // Places past the fifth of a longer word are not counted by place, but by
  // third they are.
  const CopyScore word = compareCopy("CQCQCQ DE ", "CQCQCX DX").score;
  EXPECT_EQ(word.substituted, 2);
  EXPECT_EQ(word.byPosition, (std::array<std::int64_t, 5>{0, 1, 0, 0, 0}));
  EXPECT_EQ(word.byThird, (std::array<std::int64_t, 3>{0, 1, 1}));
}

// A group missed or added whole is counted as a group; its characters stay
// in the error count but are no confusions.
TEST(CompareCopy, WholeGroupsAreNoConfusions) {
  struct {
    const char* sent;
    const char* copy;
    std::int64_t dropped, extra, droppedGroups, extraGroups;
    std::vector<std::tuple<char32_t, char32_t, std::int64_t>> confusions;
  } const cases[] = {
      {"A B", "B", 1, 0, 1, 0, {}},
      {"A", "A B", 0, 1, 0, 1, {}},
      {"AB CD", "CD AB", 2, 2, 1, 1, {}},
      {"AB CD", "A", 3, 0, 1, 0, {{U'B', kNoCharacter, 1}}},
      {"AB CD", "AB CDX Y", 0, 2, 0, 1, {{kNoCharacter, U'X', 1}}},
      {"KMKMKMK KM", "KM", 7, 0, 1, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.sent) + " / " + c.copy);
    const CopyScore s = compareCopy(c.sent, c.copy).score;
    EXPECT_EQ(s.dropped, c.dropped);
    EXPECT_EQ(s.extra, c.extra);
    EXPECT_EQ(s.droppedGroups, c.droppedGroups);
    EXPECT_EQ(s.extraGroups, c.extraGroups);
    std::vector<std::tuple<char32_t, char32_t, std::int64_t>> got;
    for (const Confusion& k : s.confusions) got.emplace_back(k.sent, k.copied, k.count);
    EXPECT_EQ(got, c.confusions);
  }
}

// Every character stands for itself in a confusion, a NUL too: it is not
// taken for a missing character.
TEST(CompareCopy, NulIsACharacter) {
  using namespace std::string_view_literals;
  const CopyScore s = compareCopy("AB"sv, "A\0"sv).score;
  ASSERT_EQ(s.confusions.size(), 1u);
  EXPECT_EQ(s.confusions[0].sent, U'B');
  EXPECT_EQ(s.confusions[0].copied, U'\0');
  EXPECT_EQ(s.substituted, 1);
  EXPECT_EQ(s.dropped, 0);
  const CopyScore sentNul = compareCopy("A\0"sv, "AB"sv).score;
  ASSERT_EQ(sentNul.confusions.size(), 1u);
  EXPECT_EQ(sentNul.confusions[0].sent, U'\0');
  EXPECT_EQ(sentNul.confusions[0].copied, U'B');
}

// What makes a sent group perfect, as the docs tell it: each character
// right, nothing added between them, nothing written onto them (next to a
// copied character of theirs with no blank between). Each row the smallest
// copy of "AB CD" that shows one rule.
TEST(CompareCopy, PerfectGroupsAsTheDocsTellThem) {
  const std::pair<const char*, std::int64_t> cases[] = {
      {"AB CD", 2},  {"A B CD", 2},   {"ABCD", 2},    {"AB X CD", 2}, {"ABX CD", 1},
      {"XAB CD", 1}, {"ABXCD", 0},    {"ABCDX", 1},   {"AB CDX", 1},  {"AB XCD", 1},
      {"AXB CD", 1}, {"A X B CD", 1}, {"AB CD X", 2}, {"XB CD", 1},   {"AB C", 1},
  };
  for (const auto& [copy, perfect] : cases)
    EXPECT_EQ(compareCopy("AB CD", copy).score.perfectGroups, perfect) << copy;
  // An added character spoils only the groups it touches, not every group
  // its copied group holds.
  EXPECT_EQ(compareCopy("AB CD EF", "ABXCDEF").score.perfectGroups, 1);
}

// A prosign is read from its written forms alone: no character a learner can
// type, a private-use one or a keyed control byte neither, stands for it.
TEST(CompareCopy, OnlyTheWrittenFormIsAProsign) {
  using namespace std::string_view_literals;
  struct {
    std::string_view sent, copy;
    std::int64_t correct;
  } const cases[] = {
      {"<SK>", "<sk>", 1},   {"<SK>", "\uE000", 0},     {"<BK>", "\uE001", 0},
      {"<CT>", "\uE003", 0}, {"<SK>", "\U000F0000", 0}, {"<SK>", "\x11"sv, 0},
      {"<AR>", "+", 1},      {"\uE000", "<SK>", 0},
  };
  for (const auto& c : cases) {
    const CopyScore s = compareCopy(c.sent, c.copy).score;
    EXPECT_EQ(s.correct, c.correct) << c.sent << " / " << c.copy;
    EXPECT_EQ(s.substituted, 1 - c.correct) << c.sent << " / " << c.copy;
  }
}

}  // namespace
}  // namespace tikora
