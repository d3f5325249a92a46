#pragma once

#include <QSqlDatabase>
#include <cstdint>
#include <vector>

#include "history_status.h"
#include "practice_record.h"

namespace tikora {

// Reads every record of an open history, oldest first, each with its
// character counts in the order they were saved; `ids` (if given) gets each
// record's id. It goes through SQLite's
// own interface on the same connection: a long history has hundreds of
// thousands of rows, and Qt SQL fetches each far more slowly.
HistoryStatus readHistory(QSqlDatabase db, std::vector<PracticeRecord>& records,
                          std::vector<std::int64_t>* ids = nullptr);

}  // namespace tikora
