#pragma once

#include <QChartView>

#include "progress_series.h"

class QLineSeries;
class QValueAxis;

namespace tikora {

// The progress chart: the error rate (per cent, left axis) and the effective
// speed (characters per minute, right axis) of every checked exercise.
class ProgressChart final : public QChartView {
  Q_OBJECT

 public:
  explicit ProgressChart(QWidget* parent = nullptr);

  void showSeries(const ProgressSeries& series);

  QLineSeries* errorLine() const { return errors_; }
  QLineSeries* speedLine() const { return speed_; }

 private:
  QLineSeries* errors_;
  QLineSeries* speed_;
  QValueAxis* sessions_;
  QValueAxis* percent_;
  QValueAxis* cpm_;
};

}  // namespace tikora
