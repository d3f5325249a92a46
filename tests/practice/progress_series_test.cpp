/*
 * Checks that progressSeries turns a practice history into two series, error percent and effective
 * speed, with one point per session numbered from 1 in the history's order, and that an empty
 * history gives two empty series.
 */
#include "progress_series.h"

#include <gtest/gtest.h>

#include <vector>

#include "records.h"

namespace tikora {
namespace {

TEST(ProgressSeries, OnePointPerSessionOldestFirst) {
  std::vector<PracticeRecord> history = {test::exercise(5, 100, 25), test::exercise(5, 100, 10),
                                         test::exercise(6, 40, 0, 0, 2)};
  history[0].settings.effectiveCpm = 40;
  // A fractional speed checks that the series keeps 45.5 as it is, with no rounding.
  history[1].settings.effectiveCpm = 45.5;
  history[2].settings.effectiveCpm = 50;

  const ProgressSeries series = progressSeries(history);
  EXPECT_EQ(series.errorPercent, (std::vector<SeriesPoint>{{1, 25}, {2, 10}, {3, 5}}));
  EXPECT_EQ(series.effectiveCpm, (std::vector<SeriesPoint>{{1, 40}, {2, 45.5}, {3, 50}}));

  const ProgressSeries empty = progressSeries({});
  EXPECT_TRUE(empty.errorPercent.empty());
  EXPECT_TRUE(empty.effectiveCpm.empty());
}

}  // namespace
}  // namespace tikora
