#pragma once

#include <QSqlDatabase>
#include <QVariant>
#include <cstddef>
#include <cstdint>

#include "history_status.h"
#include "pending_results.h"

namespace tikora {

// The history's writes of exercises and recognition drills, on an open
// connection inside the caller's transaction.

// Stores a result unless the history took its id before (or took it and
// the learner removed it since); `id` is then the new session's id, or
// invalid when the result was passed over.
HistoryStatus insertResultOnce(QSqlDatabase db, const PendingResult& result, std::size_t& added,
                               QVariant& id);
HistoryStatus insertDrillOnce(QSqlDatabase db, const PendingDrill& drill, std::size_t& added,
                              QVariant& id);

// Removes an exercise with its character counts. The id it came with from
// a pending file is remembered as removed, so that the file, should it still
// hold it, never brings it back.
HistoryStatus removeSession(QSqlDatabase db, std::int64_t id);

}  // namespace tikora
