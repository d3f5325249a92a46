/*
 * Turns SQLite errors reported through Qt SQL into the history's statuses. The error code is
 * sorted into locked, damaged or unavailable, and the driver's text is kept as the detail.
 */
#include "history_sql.h"

#include <QSqlError>

namespace tikora {
namespace {

// SQLite's primary result codes that say what kind of trouble it met.
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteNotADatabase = 26;

}  // namespace

HistoryProblem problemOfSqliteCode(int code) {
  // Masking the low byte reduces an extended code to its primary one, so 261 (5 + 256) becomes 5
  // and counts as Locked.
  switch (code & 0xff) {
    case kSqliteBusy:
    case kSqliteLocked:
      return HistoryProblem::Locked;
    case kSqliteCorrupt:
    case kSqliteNotADatabase:
      return HistoryProblem::Damaged;
    default:
      return HistoryProblem::Unavailable;
  }
}

HistoryStatus sqlFailure(const QSqlError& error) {
  bool numeric = false;
  // A code that is empty or not a number counts as Unavailable.
  const int code = error.nativeErrorCode().toInt(&numeric);
  return {numeric ? problemOfSqliteCode(code) : HistoryProblem::Unavailable,
          error.text().toStdString()};
}

HistoryStatus damagedHistory(const std::string& detail) {
  return {HistoryProblem::Damaged, detail};
}

}  // namespace tikora
