/*
 * Writes practice results, recognition drills and removals into an open history, all inside a
 * transaction the caller holds. ResultWriter prepares its four statements once and reuses them for
 * every result: it looks the id up among taken and removed ids, inserts the session row and one
 * row per character count, then records the id as taken. Drills go through the generic insertOnce
 * template, which prepares its lookup and its taken-id insert on each call. removeSession first
 * copies a session's taken ids into removed_results, then deletes the session row.
 */
#include "history_insert.h"

#include <QSqlError>
#include <QSqlQuery>

#include "history_sql.h"
#include "practice_fields.h"
#include "signs.h"
#include "stored_sql.h"

namespace tikora {
namespace {

// session_characters has the primary key (session_id, character), so a record that lists one
// character twice fails here.
constexpr char kInsertTally[] =
    "INSERT INTO session_characters (session_id, character, sent, errors) VALUES (?, ?, ?, ?)";
// A result the learner removed stays taken.
constexpr char kLookUpResult[] =
    "SELECT 1 FROM taken_results WHERE result_id = ? UNION ALL SELECT 1 FROM removed_results "
    "WHERE result_id = ?";
// result_id is the primary key of taken_results; the lookup that runs before this insert is what
// keeps a second insert of the same id from failing.
constexpr char kTakeResult[] = "INSERT INTO taken_results (result_id, session_id) VALUES (?, ?)";

// Whether the history already holds the result (or drill) with this id, in
// `table` ("taken_results" or "taken_drills") whose id column is `column`.
HistoryStatus alreadyTaken(QSqlDatabase db, const QString& table, const QString& column,
                           const std::string& id, bool& taken) {
  // The table and column are spliced into the SQL text, not bound, so they must be the fixed names
  // the callers in this file pass.
  QSqlQuery query(db);
  // A result the learner removed stays taken.
  const QString removed = table == QLatin1String("taken_results")
                              ? QStringLiteral(
                                    " UNION ALL SELECT 1 FROM removed_results WHERE "
                                    "result_id = ?")
                              : QString();
  if (!query.prepare(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(table, column) + removed))
    return sqlFailure(query.lastError());
  query.addBindValue(QString::fromStdString(id));
  // The second value is bound only when the removed_results branch was appended, so the number of
  // values matches the number of placeholders.
  if (!removed.isEmpty()) query.addBindValue(QString::fromStdString(id));
  if (!query.exec()) return sqlFailure(query.lastError());
  // One row from either branch of the query is enough for the id to count as taken.
  taken = query.next();
  return {};
}

HistoryStatus insertTaken(QSqlDatabase db, const QString& table, const QString& column,
                          const std::string& id, const QVariant& sessionId) {
  QSqlQuery query(db);
  if (!query.prepare(
          QStringLiteral("INSERT INTO %1 (%2, session_id) VALUES (?, ?)").arg(table, column))) {
    return sqlFailure(query.lastError());
  }
  query.addBindValue(QString::fromStdString(id));
  query.addBindValue(sessionId);
  if (!query.exec()) return sqlFailure(query.lastError());
  return {};
}

// Inserts `item` with `insertOne` unless the history took its id; the id
// goes into `table` with it.
template <typename Item, typename Insert>
HistoryStatus insertOnce(QSqlDatabase db, const QString& table, const QString& column,
                         const Item& item, Insert insertOne, std::size_t& added,
                         QVariant& sessionId) {
  // Cleared first, so an item that is passed over, or that fails, leaves `sessionId` invalid.
  sessionId = QVariant();
  if (!item.id.empty()) {
    bool taken = false;
    // A failed lookup returns its failure; a taken id returns an ok status with nothing inserted
    // and `added` unchanged.
    if (HistoryStatus status = alreadyTaken(db, table, column, item.id, taken);
        !status.ok() || taken) {
      return status;
    }
  }
  if (HistoryStatus status = insertOne(sessionId); !status.ok()) return status;
  ++added;
  // An item without an id is always inserted and leaves no mark in `table`, so sending it again
  // adds it again.
  return item.id.empty() ? HistoryStatus{} : insertTaken(db, table, column, item.id, sessionId);
}

// Converts keyed text with writtenSigns before storing it.
QString written(std::string_view keyed) { return QString::fromStdString(writtenSigns(keyed)); }

// Inserts the drill's session row, uses its new rowid as `id`, then runs one prepared statement
// once per answer.
HistoryStatus insertRecognition(QSqlDatabase db, const RecognitionSession& session, QVariant& id) {
  QSqlQuery query(db);
  if (!query.prepare(QStringLiteral("INSERT INTO recognition_sessions (date_utc, characters, "
                                    "trouble) VALUES (?, ?, ?)")))
    return sqlFailure(query.lastError());
  query.addBindValue(QString::fromStdString(session.dateTimeUtc));
  query.addBindValue(written(session.characters));
  query.addBindValue(written(session.trouble));
  if (!query.exec()) return sqlFailure(query.lastError());
  id = query.lastInsertId();
  if (!query.prepare(QStringLiteral("INSERT INTO recognition_answers (session_id, position, sent, "
                                    "typed, ms) VALUES (?, ?, ?, ?, ?)")))
    return sqlFailure(query.lastError());
  // Positions count from 0 in the order of the answers, so no two answers share the key
  // (session_id, position).
  int position = 0;
  for (const RecognitionAnswer& a : session.answers) {
    // `sent` is always stored as one character; a `typed` of zero is stored as an empty string,
    // not as a NUL character.
    for (const QVariant& value :
         {id, QVariant(position++), QVariant(written(std::string_view(&a.sent, 1))),
          QVariant(written(std::string_view(&a.typed, a.typed ? 1 : 0))), QVariant(a.ms)})
      query.addBindValue(value);
    if (!query.exec()) return sqlFailure(query.lastError());
  }
  return {};
}

}  // namespace

// The queries are only tied to the connection here; their statements are prepared on first use.
ResultWriter::ResultWriter(QSqlDatabase db) : lookup_(db), session_(db), tally_(db), take_(db) {}

// If any statement fails to prepare, `prepared_` stays false, so the next call prepares all four
// again.
HistoryStatus ResultWriter::prepare() {
  if (prepared_) return {};
  // Built once per program run from practiceFields(); session_ and insert() depend on that same
  // field order.
  static const QString insertSession = insertSql(QStringLiteral("sessions"), practiceFields());
  for (auto [query, sql] :
       {std::pair{&lookup_, QString::fromLatin1(kLookUpResult)},
        std::pair{&session_, insertSession}, std::pair{&tally_, QString::fromLatin1(kInsertTally)},
        std::pair{&take_, QString::fromLatin1(kTakeResult)}})
    if (!query->prepare(sql)) return sqlFailure(query->lastError());
  prepared_ = true;
  return {};
}

HistoryStatus ResultWriter::insertOnce(const PendingResult& result, std::size_t& added,
                                       QVariant& id) {
  // Reset so that a result that is passed over reports an invalid id, which save() turns into 0.
  id = QVariant();
  if (HistoryStatus status = prepare(); !status.ok()) return status;
  const QString resultId = QString::fromStdString(result.id);
  if (!result.id.empty()) {
    // kLookUpResult has two placeholders, one for taken_results and one for removed_results, so
    // the same id is bound twice.
    lookup_.addBindValue(resultId);
    lookup_.addBindValue(resultId);
    if (!lookup_.exec()) return sqlFailure(lookup_.lastError());
    const bool taken = lookup_.next();
    lookup_.finish();  // no statement may be left running at COMMIT
    if (taken) return {};
  }
  if (HistoryStatus status = insert(result.record, id); !status.ok()) return status;
  ++added;
  if (result.id.empty()) return {};
  take_.addBindValue(resultId);
  // Links the result's id to the session row just inserted, so deleting that session also takes
  // the link with it through ON DELETE CASCADE.
  take_.addBindValue(id);
  if (!take_.exec()) return sqlFailure(take_.lastError());
  return {};
}

HistoryStatus ResultWriter::insert(const PracticeRecord& record, QVariant& id) {
  QSqlQuery& session = session_;
  // bindFields has to bind in practiceFields() order, because that order fixes the columns of the
  // statement prepared in prepare().
  bindFields(session, practiceFields(), record);
  if (!session.exec()) return sqlFailure(session.lastError());
  id = session.lastInsertId();
  QSqlQuery& tally = tally_;
  for (const CharacterTally& t : record.characters) {
    tally.addBindValue(id);
    // Each character is stored as a one-byte text.
    tally.addBindValue(QString::fromUtf8(&t.character, 1));
    tally.addBindValue(qlonglong(t.sent));
    tally.addBindValue(qlonglong(t.errors));
    if (!tally.exec()) return sqlFailure(tally.lastError());
  }
  return {};
}

// The lambda holds `db` and `drill` by reference; this is sound only because insertOnce calls it
// before returning.
HistoryStatus insertDrillOnce(QSqlDatabase db, const PendingDrill& drill, std::size_t& added,
                              QVariant& id) {
  return insertOnce(
      db, QStringLiteral("taken_drills"), QStringLiteral("drill_id"), drill,
      [&](QVariant& newId) { return insertRecognition(db, drill.session, newId); }, added, id);
}

HistoryStatus removeSession(QSqlDatabase db, std::int64_t id) {
  // First the id kept, then the exercise with its counts and its taken id:
  // one step without the other never reaches the file.
  QSqlQuery keep(db);
  // OR IGNORE keeps an id that is already marked as removed from failing. A session that came
  // without an id has no taken_results row, so nothing is kept for it.
  if (!keep.prepare(QStringLiteral("INSERT OR IGNORE INTO removed_results (result_id) SELECT "
                                   "result_id FROM taken_results WHERE session_id = ?")))
    return sqlFailure(keep.lastError());
  keep.addBindValue(qlonglong(id));
  if (!keep.exec()) return sqlFailure(keep.lastError());
  QSqlQuery remove(db);
  // Deleting an id the history lacks affects no rows and is not a failure.
  if (!remove.prepare(QStringLiteral("DELETE FROM sessions WHERE id = ?")))
    return sqlFailure(remove.lastError());
  remove.addBindValue(qlonglong(id));
  if (!remove.exec()) return sqlFailure(remove.lastError());
  return {};
}

}  // namespace tikora
