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
  const int code = error.nativeErrorCode().toInt(&numeric);
  return {numeric ? problemOfSqliteCode(code) : HistoryProblem::Unavailable,
          error.text().toStdString()};
}

HistoryStatus damagedHistory(const std::string& detail) {
  return {HistoryProblem::Damaged, detail};
}

QString kindName(CharacterSetKind kind) {
  switch (kind) {
    case CharacterSetKind::Koch:
      return QStringLiteral("koch");
    case CharacterSetKind::Custom:
      return QStringLiteral("scelti");
    case CharacterSetKind::All:
      break;
  }
  return QStringLiteral("tutti");
}

bool kindFromName(const QString& name, CharacterSetKind& kind) {
  for (CharacterSetKind k :
       {CharacterSetKind::All, CharacterSetKind::Koch, CharacterSetKind::Custom}) {
    if (kindName(k) == name) {
      kind = k;
      return true;
    }
  }
  return false;
}

}  // namespace tikora
