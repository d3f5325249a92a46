#pragma once

#include <QChartView>

#include "chart_points.h"

class QLineSeries;
class QValueAxis;

namespace tikora {

// The progress chart: the error rate (per cent, left axis) and the effective
// speed (characters per minute, right axis) of every checked exercise, or of
// runs of 10, 100, ... exercises when there are many.
class ProgressChart final : public QChartView {
  Q_OBJECT

 public:
  explicit ProgressChart(QWidget* parent = nullptr);

  void showPoints(const ChartPoints& chart);

  QLineSeries* errorLine() const { return errors_; }
  QLineSeries* speedLine() const { return speed_; }
  QValueAxis* exerciseAxis() const { return sessions_; }
  QValueAxis* percentAxis() const { return percent_; }
  QValueAxis* speedAxis() const { return cpm_; }

 private:
  QLineSeries* errors_;
  QLineSeries* speed_;
  QValueAxis* sessions_;
  QValueAxis* percent_;
  QValueAxis* cpm_;
};

}  // namespace tikora
