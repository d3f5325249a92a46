/*
 * Presents a vector of practice records as a read-only Qt table model whose top row is the newest
 * record. show() swaps the vector pointer inside a model reset, and rowCount and columnCount size
 * the view. data() maps each requested row back to a record through recordOf and formats only that
 * one cell in the display role. headerData gives a translatable title for each of the five
 * columns.
 */
#include "exercise_table.h"

#include <cmath>

#include "copy_report.h"
#include "ui_language.h"

namespace tikora {
namespace {

// Columns is not shown; it is the column count, 5, that columnCount returns. Errors, the last
// shown column, is reached through the default branches of data and headerData.
enum Column { Number, Date, Characters, Speed, Errors, Columns };

// A speed as the learner set it: whole, or with its one decimal.
QString speed(double cpm) {
  // Decimal places are 0 when cpm is whole, else 1, in the shown locale: 18.0 gives "18", 12.5
  // gives "12,5" in Italian, and 12.25 is rounded to one decimal.
  return shownLocale().toString(cpm, 'f', cpm == std::round(cpm) ? 0 : 1);
}

}  // namespace

// Both All and any kind not listed in the switch reach the all-letters text after it.
QString ExerciseTable::characters(const CharacterSetChoice& choice) {
  switch (choice.kind) {
    case CharacterSetKind::Koch:
      return tr("Lezione Koch %1").arg(choice.kochLesson);
    case CharacterSetKind::Custom:
      return QString::fromStdString(choice.custom);
    case CharacterSetKind::All:
      break;
  }
  return tr("Tutte le lettere e cifre");
}

QString exerciseDate(const PracticeRecord& record) {
  // Keeps the first 16 characters of the ISO timestamp, "YYYY-MM-DDTHH:MM", so seconds and zone
  // are dropped; a shorter string is kept whole.
  return QString::fromStdString(record.dateTimeUtc.substr(0, 16))
      .replace(QLatin1Char('T'), QLatin1Char(' '));
}

void ExerciseTable::show(const std::vector<PracticeRecord>* records) {
  // The model reset makes attached views drop every cached row before the new pointer is read; a
  // null pointer shows an empty table.
  beginResetModel();
  records_ = records;
  endResetModel();
}

std::size_t ExerciseTable::recordOf(int row) const {
  // Reverses the order: with 10 records, row 0 gives index 9 and row 9 gives 0. It needs a
  // non-null records_ and a row below its size, or the unsigned subtraction wraps.
  return records_->size() - 1 - static_cast<std::size_t>(row);
}

int ExerciseTable::rowCount(const QModelIndex& parent) const {
  // The table is flat, so a valid parent has no rows, and with no records shown there are none.
  return parent.isValid() || records_ == nullptr ? 0 : static_cast<int>(records_->size());
}

int ExerciseTable::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : Columns;
}

QVariant ExerciseTable::data(const QModelIndex& index, int role) const {
  // A row past the current size yields an empty value, so recordOf is only reached with an index
  // in range.
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) return {};
  const std::size_t k = recordOf(index.row());
  const PracticeRecord& r = (*records_)[k];
  switch (index.column()) {
    case Number:
      // Numbers count from the oldest record, so the newest of 10 is shown as 10 in the top row.
      return QString::number(k + 1);
    case Date:
      return exerciseDate(r);
    case Characters:
      return characters(r.settings.characters);
    case Speed:
      return tr("%1 (effettiva %2)")
          .arg(speed(r.settings.characterCpm), speed(r.settings.effectiveCpm));
    default:
      return QString::fromStdString(percent(r.errorRate));
  }
}

QVariant ExerciseTable::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
  switch (section) {
    case Number:
      return tr("Esercizio");
    case Date:
      return tr("Data (UTC)");
    case Characters:
      return tr("Caratteri");
    case Speed:
      return tr("Velocità (car/min)");
    default:
      return tr("Errori %");
  }
}

}  // namespace tikora
