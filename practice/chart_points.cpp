#include "chart_points.h"

#include <algorithm>
#include <cmath>

namespace tikora {
namespace {

// The smallest round step (1, 2 or 5 times a power of ten, at least 1) that
// cuts `span` into at most `ticks` parts.
double roundStep(double span, int ticks) {
  const double least = span / ticks;
  for (double power = 1;; power *= 10) {
    for (double factor : {1.0, 2.0, 5.0}) {
      if (factor * power >= least) return factor * power;
    }
  }
}

}  // namespace

ChartPoints chartPoints(const ProgressSeries& series, std::size_t maxPoints) {
  ChartPoints chart;
  const std::size_t count = std::min(series.errorPercent.size(), series.effectiveCpm.size());
  while (maxPoints > 0 && (count + chart.perPoint - 1) / chart.perPoint > maxPoints)
    chart.perPoint *= 10;
  for (std::size_t first = 0; first < count; first += chart.perPoint) {
    const std::size_t last = std::min(count, first + chart.perPoint);
    ChartPoint point{first + 1, last, 0, 0};
    for (std::size_t k = first; k < last; ++k) {
      point.errorPercent += series.errorPercent[k].value;
      point.effectiveCpm += series.effectiveCpm[k].value;
    }
    point.errorPercent /= static_cast<double>(last - first);
    point.effectiveCpm /= static_cast<double>(last - first);
    chart.points.push_back(point);
  }
  return chart;
}

AxisScale exerciseScale(std::size_t last) {
  const double end = static_cast<double>(std::max<std::size_t>(last, 1));
  const double step = roundStep(end, 8);
  return {0.5, end + step / 2, step};
}

AxisScale valueScale(double highest, double atLeast) {
  // An error rate that is no number (stored by earlier versions from a
  // damaged pending file) leaves the scale as it would be without it.
  const double top = std::max({std::isfinite(highest) ? highest : 0.0, atLeast, 1.0});
  const double step = roundStep(top, 5);
  return {0, (std::floor(top / step) + 1) * step, step};
}

}  // namespace tikora
