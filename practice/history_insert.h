#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <cstddef>
#include <cstdint>

#include "history_status.h"
#include "pending_results.h"

namespace tikora {

// The history's writes of exercises and recognition drills, on an open
// connection inside the caller's transaction.

// Stores results, each unless the history took its id before (or took it
// and the learner removed it since); `id` is then the new session's id, or
// invalid when the result was passed over. Its statements are prepared once
// for the many results of a transaction.
class ResultWriter {
 public:
  explicit ResultWriter(QSqlDatabase db);
  HistoryStatus insertOnce(const PendingResult& result, std::size_t& added, QVariant& id);

 private:
  HistoryStatus prepare();
  HistoryStatus insert(const PracticeRecord& record, QVariant& id);

  QSqlQuery lookup_;
  QSqlQuery session_;
  QSqlQuery tally_;
  QSqlQuery take_;
  bool prepared_ = false;
};

// A drill, as a result is stored.
HistoryStatus insertDrillOnce(QSqlDatabase db, const PendingDrill& drill, std::size_t& added,
                              QVariant& id);

// Removes an exercise with its character counts. The id it came with from
// a pending file is remembered as removed, so that the file, should it still
// hold it, never brings it back.
HistoryStatus removeSession(QSqlDatabase db, std::int64_t id);

}  // namespace tikora
