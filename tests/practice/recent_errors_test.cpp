#include "recent_errors.h"

#include <gtest/gtest.h>

#include <vector>

#include "records.h"

namespace tikora {
namespace {

TEST(RecentErrorRates, CountEachCharacterOverItsOwnLastSessions) {
  std::vector<PracticeRecord> history;
  // K: two bad sessions long ago, then ten clean ones, each with M between.
  history.push_back(test::exerciseOf({{'K', 10, 10}, {'H', 4, 2}}));
  history.push_back(test::exerciseOf({{'K', 10, 10}}));
  for (int i = 0; i < 10; ++i) {
    history.push_back(test::exerciseOf({{'K', 10, 0}}));
    history.push_back(test::exerciseOf({{'M', 5, i == 0 ? 5 : 0}, {'R', 0, 0}}));
  }
  const std::vector<CharacterErrorRate> expected = {
      {'H', 4, 2, 0.5},    // once only, long ago: still counted
      {'K', 100, 0, 0.0},  // the two bad sessions fell out of the window
      {'M', 50, 5, 0.1},   // ten sessions, the oldest of them bad
  };                       // R was never sent
  EXPECT_EQ(recentErrorRates(history), expected);

  const std::vector<CharacterErrorRate> lastThree = {
      {'H', 4, 2, 0.5}, {'K', 30, 0, 0.0}, {'M', 15, 0, 0.0}};
  EXPECT_EQ(recentErrorRates(history, 3), lastThree);
  EXPECT_TRUE(recentErrorRates({}).empty());
}

TEST(WeakestCharacters, HighestRateFirstThenMostErrorsThenCharacterOrder) {
  const std::vector<PracticeRecord> history = {
      test::exerciseOf({{'K', 10, 2}, {'M', 10, 5}, {'R', 10, 0}, {'S', 4, 2}, {'H', 20, 10}}),
      test::exerciseOf({{'5', 8, 4}, {'E', 10, 1}, {'A', 10, 5}}),
  };
  const std::vector<CharacterErrorRate> all = weakestCharacters(history, 10);
  const std::vector<CharacterErrorRate> expected = {
      {'H', 20, 10, 0.5}, {'A', 10, 5, 0.5}, {'M', 10, 5, 0.5}, {'5', 8, 4, 0.5},
      {'S', 4, 2, 0.5},   {'K', 10, 2, 0.2}, {'E', 10, 1, 0.1}};  // R: no errors
  EXPECT_EQ(all, expected);
  EXPECT_EQ(weakestCharacters(history, 2),
            (std::vector<CharacterErrorRate>{{'H', 20, 10, 0.5}, {'A', 10, 5, 0.5}}));
}

}  // namespace
}  // namespace tikora
