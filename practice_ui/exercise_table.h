#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "practice_record.h"

namespace tikora {

// When an exercise was checked, as the table shows it: "2026-12-17 02:30".
QString exerciseDate(const PracticeRecord& record);

// Every exercise of the journal as a table, newest first: its number (1 for
// the oldest), date, characters, speeds and error rate. It reads the
// journal's records where they are, formatting only the rows in view, so
// that a history of a hundred thousand exercises costs nothing to show.
class ExerciseTable final : public QAbstractTableModel {
  Q_OBJECT

 public:
  using QAbstractTableModel::QAbstractTableModel;

  // The records, oldest first; they must outlive the table or be shown
  // again when they change.
  void show(const std::vector<PracticeRecord>* records);
  // The record of a row, as an index into the records.
  std::size_t recordOf(int row) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  // The characters an exercise drew from, in the learner's language.
  static QString characters(const CharacterSetChoice& choice);

  const std::vector<PracticeRecord>* records_ = nullptr;
};

}  // namespace tikora
