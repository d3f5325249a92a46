#include "progress_chart.h"

#include <QChart>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace tikora {
namespace {

QValueAxis* wholeAxis(const QString& title) {
  auto* axis = new QValueAxis;
  axis->setTitleText(title);
  // Ticks at whole multiples of the step, so that each label is its tick.
  axis->setTickType(QValueAxis::TicksDynamic);
  axis->setTickAnchor(0);
  axis->setLabelFormat(QStringLiteral("%d"));
  return axis;
}

void applyScale(QValueAxis* axis, const AxisScale& scale) {
  axis->setRange(scale.low, scale.high);
  axis->setTickInterval(scale.step);
}

}  // namespace

ProgressChart::ProgressChart(QWidget* parent) : QChartView(parent) {
  // The view's own chart: a chart set in its place would leave this one
  // to no owner.
  QChart* chart = this->chart();
  chart->setTitle(tr("Progressi"));
  // Narrow margins: in a small window the room goes to the plot.
  chart->setMargins(QMargins(4, 4, 4, 4));
  errors_ = new QLineSeries;
  errors_->setName(tr("Errori (%)"));
  speed_ = new QLineSeries;
  speed_->setName(tr("Velocità effettiva (car/min)"));
  QPen dashed = speed_->pen();
  dashed.setStyle(Qt::DashLine);  // told apart by more than colour
  speed_->setPen(dashed);
  chart->addSeries(errors_);
  chart->addSeries(speed_);

  sessions_ = wholeAxis(tr("Esercizio"));
  percent_ = wholeAxis(tr("Errori %"));
  cpm_ = wholeAxis(tr("car/min"));
  chart->addAxis(sessions_, Qt::AlignBottom);
  chart->addAxis(percent_, Qt::AlignLeft);
  chart->addAxis(cpm_, Qt::AlignRight);
  errors_->attachAxis(sessions_);
  errors_->attachAxis(percent_);
  speed_->attachAxis(sessions_);
  speed_->attachAxis(cpm_);
  setRenderHint(QPainter::Antialiasing);
  setMinimumHeight(200);
  showPoints({});
}

void ProgressChart::showPoints(const ChartPoints& chart) {
  QList<QPointF> errors;
  QList<QPointF> speed;
  double highestErrors = 0;
  double highestSpeed = 0;
  for (const ChartPoint& p : chart.points) {
    const auto x = static_cast<double>(p.last);
    // A value that is no number is left out rather than drawn.
    if (std::isfinite(p.errorPercent)) {
      errors.append({x, p.errorPercent});
      highestErrors = std::max(highestErrors, p.errorPercent);
    }
    if (std::isfinite(p.effectiveCpm)) {
      speed.append({x, p.effectiveCpm});
      highestSpeed = std::max(highestSpeed, p.effectiveCpm);
    }
  }
  errors_->replace(errors);
  speed_->replace(speed);
  // Markers while each point is one exercise; a run's mean is a line.
  errors_->setPointsVisible(chart.perPoint == 1);
  speed_->setPointsVisible(chart.perPoint == 1);
  sessions_->setTitleText(
      chart.perPoint == 1 ? tr("Esercizio") : tr("Esercizio (media ogni %1)").arg(chart.perPoint));
  applyScale(sessions_, exerciseScale(chart.points.empty() ? 1 : chart.points.back().last));
  applyScale(percent_, valueScale(highestErrors, 10));
  applyScale(cpm_, valueScale(highestSpeed, 20));
}

}  // namespace tikora
