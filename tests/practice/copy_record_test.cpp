#include "copy_record.h"

#include <gtest/gtest.h>

#include <vector>

namespace tikora {
namespace {

TEST(PracticeRecordOfACheck, CountsAndTalliesEachSentCharacter) {
  const PracticeSettings settings{{CharacterSetKind::Koch, 4, {}}, 120, 80, 3, 650, 4};
  // The group "é" missed, M copied as X, Q added.
  const PracticeRecord r =
      practiceRecord(compareCopy("é KMK RK", "kxk rkq"), settings, "2026-12-17T07:00:00Z");
  EXPECT_EQ(r.dateTimeUtc, "2026-12-17T07:00:00Z");
  EXPECT_EQ(r.settings, settings);
  EXPECT_EQ(r.counts, (PracticeCounts{6, 4, 1, 1, 1, 3, 0}));
  EXPECT_DOUBLE_EQ(r.errorRate, 3.0 / 6);
  // In the order they were first sent; only keyable characters; an added
  // character is no error of a sent one.
  const std::vector<CharacterTally> tallies = {{'K', 3, 0}, {'M', 1, 1}, {'R', 1, 0}};
  EXPECT_EQ(r.characters, tallies);
}

TEST(PracticeRecordOfACheck, NothingSentHasNoErrorRate) {
  const PracticeRecord r = practiceRecord(compareCopy("", "AB"), {}, "");
  EXPECT_EQ(r.counts, (PracticeCounts{0, 0, 0, 0, 2, 0, 0}));
  EXPECT_EQ(r.errorRate, 0.0);
  EXPECT_TRUE(r.characters.empty());
}

}  // namespace
}  // namespace tikora
