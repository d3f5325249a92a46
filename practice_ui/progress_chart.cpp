#include "progress_chart.h"

#include <QChart>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>

namespace tikora {
namespace {

void fill(QLineSeries* line, const std::vector<SeriesPoint>& points) {
  QList<QPointF> list;
  for (const SeriesPoint& p : points) list.append({p.session, p.value});
  line->replace(list);
}

double highest(const std::vector<SeriesPoint>& points, double atLeast) {
  double top = atLeast;
  for (const SeriesPoint& p : points) top = std::max(top, p.value);
  return top;
}

}  // namespace

ProgressChart::ProgressChart(QWidget* parent) : QChartView(parent) {
  // The view's own chart: a chart set in its place would leave this one
  // to no owner.
  QChart* chart = this->chart();
  chart->setTitle(QStringLiteral("Progressi"));
  errors_ = new QLineSeries;
  errors_->setName(QStringLiteral("Errori (%)"));
  errors_->setPointsVisible(true);
  speed_ = new QLineSeries;
  speed_->setName(QStringLiteral("Velocità effettiva (car/min)"));
  speed_->setPointsVisible(true);
  QPen dashed = speed_->pen();
  dashed.setStyle(Qt::DashLine);  // told apart by more than colour
  speed_->setPen(dashed);
  chart->addSeries(errors_);
  chart->addSeries(speed_);

  sessions_ = new QValueAxis;
  sessions_->setTitleText(QStringLiteral("Esercizio"));
  sessions_->setLabelFormat(QStringLiteral("%d"));
  percent_ = new QValueAxis;
  percent_->setTitleText(QStringLiteral("Errori %"));
  percent_->setLabelFormat(QStringLiteral("%d"));
  cpm_ = new QValueAxis;
  cpm_->setTitleText(QStringLiteral("car/min"));
  cpm_->setLabelFormat(QStringLiteral("%d"));
  chart->addAxis(sessions_, Qt::AlignBottom);
  chart->addAxis(percent_, Qt::AlignLeft);
  chart->addAxis(cpm_, Qt::AlignRight);
  errors_->attachAxis(sessions_);
  errors_->attachAxis(percent_);
  speed_->attachAxis(sessions_);
  speed_->attachAxis(cpm_);
  setRenderHint(QPainter::Antialiasing);
  setMinimumHeight(200);
  showSeries({});
}

void ProgressChart::showSeries(const ProgressSeries& series) {
  fill(errors_, series.errorPercent);
  fill(speed_, series.effectiveCpm);
  sessions_->setRange(1, std::max<double>(2, static_cast<double>(series.errorPercent.size())));
  percent_->setRange(0, std::min(100.0, highest(series.errorPercent, 10)));
  cpm_->setRange(0, highest(series.effectiveCpm, 20));
}

}  // namespace tikora
