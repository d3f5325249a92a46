#pragma once

#include <cstddef>
#include <vector>

#include "progress_series.h"

namespace tikora {

// The progress chart shows at most this many points.
inline constexpr std::size_t kMaxChartPoints = 100;

// One point of the chart: one exercise, or the mean of a run of them.
struct ChartPoint {
  std::size_t first = 0;  // the run's first and last exercise (1 for the oldest)
  std::size_t last = 0;
  double errorPercent = 0;
  double effectiveCpm = 0;
  bool operator==(const ChartPoint&) const = default;
};

struct ChartPoints {
  std::size_t perPoint = 1;  // exercises per point: 1, 10, 100, ...
  std::vector<ChartPoint> points;
};

// The chart's points over the series: every exercise while there are at most
// `maxPoints`, otherwise the means of runs of 10, 100, ... exercises (the
// fewest that fit), the last run holding what is left.
ChartPoints chartPoints(const ProgressSeries& series, std::size_t maxPoints = kMaxChartPoints);

// An axis with whole-number ticks at a round step (1, 2 or 5 times a power
// of ten) from `low` to `high`.
struct AxisScale {
  double low = 0;
  double high = 0;
  double step = 1;
  bool operator==(const AxisScale&) const = default;
};

// The exercise axis up to exercise `last`, with room at both ends.
AxisScale exerciseScale(std::size_t last);
// A value axis from 0 with room above `highest` (and at least up to `atLeast`);
// a `highest` that is not finite counts as 0.
AxisScale valueScale(double highest, double atLeast);

}  // namespace tikora
