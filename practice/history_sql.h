#pragma once

#include <string>

#include "history_status.h"

class QSqlError;

namespace tikora {

// The kind of trouble behind one of SQLite's result codes.
HistoryProblem problemOfSqliteCode(int code);
HistoryStatus sqlFailure(const QSqlError& error);
HistoryStatus damagedHistory(const std::string& detail);

}  // namespace tikora
