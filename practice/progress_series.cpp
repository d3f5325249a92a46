#include "progress_series.h"

namespace tikora {

ProgressSeries progressSeries(const std::vector<PracticeRecord>& history) {
  ProgressSeries series;
  series.errorPercent.reserve(history.size());
  series.effectiveCpm.reserve(history.size());
  double session = 0;
  for (const PracticeRecord& record : history) {
    ++session;
    series.errorPercent.push_back({session, record.errorRate * 100});
    series.effectiveCpm.push_back({session, record.settings.effectiveCpm});
  }
  return series;
}

}  // namespace tikora
