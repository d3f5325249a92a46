#pragma once

#include <vector>

#include "practice_record.h"

namespace tikora {

// One point of a progress chart: the session's number (1 for the oldest) and
// a value.
struct SeriesPoint {
  double session = 0;
  double value = 0;
  bool operator==(const SeriesPoint&) const = default;
};

// The two lines of the progress chart.
struct ProgressSeries {
  std::vector<SeriesPoint> errorPercent;  // the error rate of each session, in per cent
  std::vector<SeriesPoint> effectiveCpm;  // the effective speed of each session
};

// The chart's series over a history, oldest first.
ProgressSeries progressSeries(const std::vector<PracticeRecord>& history);

// Adds the newest exercise to the series, as the next session.
void addToSeries(ProgressSeries& series, const PracticeRecord& record);

}  // namespace tikora
