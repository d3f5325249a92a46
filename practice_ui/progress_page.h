#pragma once

#include <QWidget>
#include <optional>
#include <vector>

#include "chart_points.h"
#include "condition_errors.h"
#include "recent_errors.h"
#include "sending_record.h"

class QLabel;
class QPushButton;
class QTableView;
class QTableWidget;

namespace tikora {

class ExerciseTable;
class ProgressChart;

// The practice window's progress page: the chart with its figures as a table
// (what a screen reader reads of it), the weakest characters, the last
// sendings' figures, the error rate under each band condition, and the next
// Koch lesson when the learner is ready for it.
class ProgressPage final : public QWidget {
  Q_OBJECT

 public:
  explicit ProgressPage(QWidget* parent = nullptr);

  void showChart(const ChartPoints& chart);
  // Every exercise, newest first, read from `records` (oldest first) where
  // they are: shown again whenever they change.
  void showExercises(const std::vector<PracticeRecord>& records);
  // The exercise chosen in the table, as an index into the records.
  std::optional<std::size_t> chosenExercise() const;
  void chooseExercise(std::size_t index);
  void showWeakest(const std::vector<CharacterErrorRate>& weakest);
  // The last sendings, newest first.
  void showSendings(const std::vector<SendingProgressRow>& rows);
  void showConditions(const std::vector<ConditionErrorRate>& rates);
  // The lesson to move on to, or nothing.
  void showProposal(std::optional<int> lesson);
  // The sentence that proposes the next lesson, empty when there is none.
  QString proposalText() const;
  // Its button's caption, empty when there is none.
  QString proposalButtonText() const;
  // Moves on as the proposal's button does.
  void takeProposal();

 signals:
  void proposalTaken(int lesson);
  // "Elimina" on the exercise of this index into the records.
  void removeRequested(std::size_t index);

 protected:
  // The chart is kept within the view the page scrolls in (see fitChart).
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void fitChart();
  static QString bucketLabel(ConditionBucket bucket);
  static QString percentWithSign(double fraction);

  QWidget* buildExercises();

  ProgressChart* chart_;
  QTableWidget* figures_;
  ExerciseTable* exerciseRows_;
  QTableView* exercises_;
  QPushButton* remove_;
  QTableWidget* weakest_;
  QTableWidget* sendings_;
  QTableWidget* conditions_;
  QLabel* proposalText_;
  QPushButton* takeProposal_;
  std::optional<int> proposal_;
};

}  // namespace tikora
