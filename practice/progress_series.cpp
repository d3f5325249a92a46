/*
 * Builds the chart's two lines, one point per record, sessions numbered from 1 in history order.
 */
#include "progress_series.h"

namespace tikora {

ProgressSeries progressSeries(const std::vector<PracticeRecord>& history) {
  ProgressSeries series;
  series.errorPercent.reserve(history.size());
  series.effectiveCpm.reserve(history.size());
  for (const PracticeRecord& record : history) addToSeries(series, record);
  return series;
}

void addToSeries(ProgressSeries& series, const PracticeRecord& record) {
  // One past the points already held: after 4 points the new one is session 5.
  const auto session = static_cast<double>(series.errorPercent.size() + 1);
  series.errorPercent.push_back({session, record.errorRate * 100});
  series.effectiveCpm.push_back({session, record.settings.effectiveCpm});
}

}  // namespace tikora
