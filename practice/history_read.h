#pragma once

#include <QSqlDatabase>
#include <cstdint>
#include <vector>

#include "history_status.h"
#include "practice_record.h"

namespace tikora {

// Reads every record of an open history, oldest first, each with its
// character counts in the order they were saved; `ids` (if given) gets each
// record's id. The records' fields are those of practiceFields(); each
// record comes in one row with its character counts.
HistoryStatus readHistory(QSqlDatabase db, std::vector<PracticeRecord>& records,
                          std::vector<std::int64_t>* ids = nullptr);

}  // namespace tikora
