#pragma once

#include <QString>
#include <string>

#include "history_status.h"
#include "practice_record.h"

class QSqlError;

namespace tikora {

// The kind of trouble behind one of SQLite's result codes.
HistoryProblem problemOfSqliteCode(int code);
HistoryStatus sqlFailure(const QSqlError& error);
HistoryStatus damagedHistory(const std::string& detail);

// How the history names a kind of character set.
QString kindName(CharacterSetKind kind);
bool kindFromName(const QString& name, CharacterSetKind& kind);

}  // namespace tikora
