/*
 * Writes and reads scored sendings in the sending_sessions table, taking columns and binding from
 * sendingFields so both directions share one layout.
 */
#include "sending_history.h"

#include <QSqlError>
#include <QSqlQuery>

#include "history_sql.h"
#include "stored_sql.h"

namespace tikora {

HistoryStatus insertSending(QSqlDatabase db, const SendingRecord& record) {
  QSqlQuery query(db);
  if (!query.prepare(insertSql(QStringLiteral("sending_sessions"), sendingFields())))
    return sqlFailure(query.lastError());
  bindFields(query, sendingFields(), record);
  if (!query.exec()) return sqlFailure(query.lastError());
  return {};
}

HistoryStatus readSendings(QSqlDatabase db, std::vector<SendingRecord>& records) {
  QSqlQuery query(db);
  query.setForwardOnly(true);
  // Column 0 is the id, used only to name a damaged row, so the fields are read from column 1.
  if (!query.exec(QStringLiteral("SELECT id, %1 FROM sending_sessions ORDER BY id")
                      .arg(selectList(sendingFields()))))
    return sqlFailure(query.lastError());
  while (query.next()) {
    SendingRecord r;
    if (!readFields(query, 1, sendingFields(), r))
      return damagedHistory("sending_sessions " + query.value(0).toString().toStdString());
    records.push_back(std::move(r));
  }
  // next() also stops on an error, so the query is checked once the loop ends.
  if (query.lastError().isValid()) return sqlFailure(query.lastError());
  return {};
}

}  // namespace tikora
