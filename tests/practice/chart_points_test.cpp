#include "chart_points.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tikora {
namespace {

ProgressSeries seriesOf(std::size_t count) {
  ProgressSeries series;
  for (std::size_t k = 1; k <= count; ++k) {
    const auto x = static_cast<double>(k);
    series.errorPercent.push_back({x, x});
    series.effectiveCpm.push_back({x, 2 * x});
  }
  return series;
}

// Every exercise while they fit, then runs of 10, 100, ... exercises, the
// last run holding what is left; each point is its run's mean.
TEST(ChartPoints, EveryExerciseOrTheMeansOfRuns) {
  struct Case {
    std::size_t exercises;
    std::size_t perPoint;
    std::size_t points;
  };
  for (const Case& c : {Case{0, 1, 0}, Case{4, 1, 4}, Case{100, 1, 100}, Case{101, 10, 11},
                        Case{1000, 10, 100}, Case{1001, 100, 11}, Case{50003, 1000, 51}}) {
    SCOPED_TRACE(c.exercises);
    const ChartPoints chart = chartPoints(seriesOf(c.exercises));
    EXPECT_EQ(chart.perPoint, c.perPoint);
    ASSERT_EQ(chart.points.size(), c.points);
    if (c.points == 0) continue;
    EXPECT_EQ(chart.points.front().first, 1u);
    EXPECT_EQ(chart.points.back().last, c.exercises);
    for (const ChartPoint& p : chart.points) {
      const double mean = (static_cast<double>(p.first) + static_cast<double>(p.last)) / 2;
      EXPECT_DOUBLE_EQ(p.errorPercent, mean);
      EXPECT_DOUBLE_EQ(p.effectiveCpm, 2 * mean);
    }
  }
}

bool whole(double value) { return value == std::floor(value); }

// Whole, round steps; room at both ends of the exercises and above the
// highest value.
TEST(ChartPoints, ScalesHaveWholeTicksAndRoom) {
  EXPECT_EQ(exerciseScale(4), (AxisScale{0.5, 4.5, 1}));
  EXPECT_EQ(exerciseScale(1), (AxisScale{0.5, 1.5, 1}));
  for (std::size_t last : {1u, 2u, 7u, 9u, 10u, 35u, 999u, 50003u}) {
    const AxisScale s = exerciseScale(last);
    EXPECT_TRUE(whole(s.step) && s.step >= 1) << last;
    EXPECT_LE(std::floor(s.high / s.step), 9) << last;  // at most nine labels
    EXPECT_LT(s.low, 1) << last;
    EXPECT_GT(s.high, static_cast<double>(last)) << last;
  }
  for (double highest : {0.0, 7.5, 10.0, 60.0, 100.0, 140.0, 550.0}) {
    const AxisScale s = valueScale(highest, 10);
    EXPECT_EQ(s.low, 0);
    EXPECT_TRUE(whole(s.step) && whole(s.high / s.step)) << highest;
    EXPECT_GT(s.high, highest) << highest;
    EXPECT_GE(s.high, 10) << highest;
    EXPECT_LE(s.high / s.step, 6) << highest;
  }
  // An error rate that is no number leaves the axis as without it.
  for (double highest : {INFINITY, NAN}) EXPECT_EQ(valueScale(highest, 10), valueScale(0, 10));
}

}  // namespace
}  // namespace tikora
