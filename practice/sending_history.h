#pragma once

#include <QSqlDatabase>
#include <vector>

#include "history_status.h"
#include "sending_record.h"

namespace tikora {

// The history's table of scored sendings, on an open connection inside the
// caller's transaction.
HistoryStatus insertSending(QSqlDatabase db, const SendingRecord& record);
// Every sending, oldest first.
HistoryStatus readSendings(QSqlDatabase db, std::vector<SendingRecord>& records);

}  // namespace tikora
