/*
 * Keeps the practice history in an SQLite file through a Qt connection named for each
 * HistoryDatabase object. Every public operation first calls open(), which opens the file, turns
 * foreign keys on and migrates the schema inside a transaction; ready_ is set only once that
 * succeeds, so later calls skip it. Writes run under BEGIN IMMEDIATE and reads under BEGIN, both
 * through inTransaction, so a failure rolls back all that the call did. Output parameters are
 * filled only on success.
 */
#include "history_database.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>
#include <atomic>
#include <functional>

#include "history_insert.h"
#include "history_read.h"
#include "history_schema.h"
#include "history_sql.h"
#include "sending_history.h"

namespace tikora {
namespace {

// A process-wide counter gives each object its own connection name, so several databases can be
// open at once; it is atomic so that objects made on different threads do not share a name.
std::atomic<int> nextConnection{0};

// Runs `body` between `begin` and COMMIT; anything that fails rolls all of it
// back.
HistoryStatus inTransaction(QSqlDatabase db, const char* begin,
                            const std::function<HistoryStatus()>& body) {
  QSqlQuery control(db);
  if (!control.exec(QString::fromLatin1(begin))) return sqlFailure(control.lastError());
  HistoryStatus status = body();
  // COMMIT runs only when the body succeeded; a failing COMMIT also becomes a failure, so the
  // ROLLBACK below still runs.
  if (status.ok() && !control.exec(QStringLiteral("COMMIT")))
    status = sqlFailure(control.lastError());
  if (!status.ok()) control.exec(QStringLiteral("ROLLBACK"));
  return status;
}

HistoryStatus migrateFrom(QSqlDatabase db) {
  QSqlQuery query(db);
  if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
    return sqlFailure(query.lastError());
  }
  const int version = query.value(0).toInt();
  // finish() releases the read result before the same query object runs the migration statements.
  query.finish();
  // A file written by a later schema is refused, not touched.
  if (version > latestSchemaVersion()) {
    return {HistoryProblem::TooNew, "user_version " + std::to_string(version)};
  }
  for (const SchemaStep& step : schemaSteps()) {
    // Steps at or below the stored version are already applied: a file at version 2 runs only
    // steps 3 and up, recording each step's version after its statements.
    if (step.version <= version) continue;
    for (std::string_view statement : step.statements) {
      if (!query.exec(QString::fromUtf8(statement.data(), qsizetype(statement.size())))) {
        return sqlFailure(query.lastError());
      }
    }
    if (!query.exec(QStringLiteral("PRAGMA user_version = %1").arg(step.version))) {
      return sqlFailure(query.lastError());
    }
  }
  return {};
}

// Inserts every item with `insertItem` in one transaction, all or nothing;
// `added` (if given) counts those stored, `ids` (if given) has each item's
// new id, 0 for one passed over.
template <typename Item, typename InsertItem>
HistoryStatus insertAll(QSqlDatabase db, std::span<const Item> items, InsertItem insertItem,
                        std::size_t* added, std::vector<std::int64_t>* ids) {
  std::size_t stored = 0;
  std::vector<std::int64_t> newIds;
  const HistoryStatus status = inTransaction(db, "BEGIN IMMEDIATE", [&] {
    for (const Item& item : items) {
      QVariant id;
      if (HistoryStatus s = insertItem(db, item, stored, id); !s.ok()) return s;
      // An invalid id, meaning the item was passed over, is stored as 0, so `ids` stays aligned
      // with `items`.
      newIds.push_back(id.isValid() ? id.toLongLong() : 0);
    }
    return HistoryStatus{};
  });
  // On failure everything was rolled back, so `added` and `ids` are left as the caller set them.
  if (added && status.ok()) *added = stored;
  if (ids && status.ok()) *ids = std::move(newIds);
  return status;
}

}  // namespace

HistoryStatus HistoryDatabase::saveDrills(std::span<const PendingDrill> drills,
                                          std::size_t* added) {
  if (added) *added = 0;
  if (HistoryStatus status = open(); !status.ok()) return status;
  return insertAll(QSqlDatabase::database(connection_, false), drills, insertDrillOnce, added,
                   nullptr);
}

HistoryStatus HistoryDatabase::remove(std::int64_t sessionId) {
  if (HistoryStatus status = open(); !status.ok()) return status;
  QSqlDatabase db = QSqlDatabase::database(connection_, false);
  return inTransaction(db, "BEGIN IMMEDIATE", [&] { return removeSession(db, sessionId); });
}

HistoryDatabase::HistoryDatabase(const QString& path, int busyTimeoutMs)
    : connection_(QStringLiteral("tikora-history-%1").arg(nextConnection++)) {
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
  db.setDatabaseName(path);
  db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
}

HistoryDatabase::~HistoryDatabase() {
  // The handle from database() is a temporary gone by the next statement, so removeDatabase finds
  // no copy of the connection still in use.
  QSqlDatabase::database(connection_, false).close();
  QSqlDatabase::removeDatabase(connection_);
}

QString HistoryDatabase::standardFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString HistoryDatabase::fileIn(const QString& folder) {
  return folder + QStringLiteral("/storia.sqlite");
}

HistoryStatus HistoryDatabase::open() {
  if (ready_) return {};
  QSqlDatabase db = QSqlDatabase::database(connection_, false);
  if (!db.isValid()) return {HistoryProblem::Unavailable, "no QSQLITE driver"};
  // SQLite takes an empty name for a private temporary database, which
  // would lose every result at exit.
  if (db.databaseName().isEmpty()) return {HistoryProblem::Unavailable, "no history file"};
  if (!db.isOpen() && !db.open()) return sqlFailure(db.lastError());
  QSqlQuery pragma(db);
  if (!pragma.exec(QStringLiteral("PRAGMA foreign_keys = ON")))
    return sqlFailure(pragma.lastError());
  const HistoryStatus status =
      inTransaction(db, "BEGIN IMMEDIATE", [&] { return migrateFrom(db); });
  // A failed open or migration leaves ready_ false, so the next call tries again.
  ready_ = status.ok();
  return status;
}

HistoryStatus HistoryDatabase::save(const PracticeRecord& record) {
  // A single record goes through the batch path as one PendingResult whose first member is left
  // default.
  return save(std::vector<PendingResult>{{{}, record}});
}

HistoryStatus HistoryDatabase::save(std::span<const PendingResult> results, std::size_t* added,
                                    std::vector<std::int64_t>* ids) {
  // `added` is zeroed before open(), so the caller sees 0 even when the database cannot be opened.
  if (added) *added = 0;
  if (HistoryStatus status = open(); !status.ok()) return status;
  QSqlDatabase db = QSqlDatabase::database(connection_, false);
  ResultWriter writer(db);
  return insertAll(
      db, results,
      [&writer](QSqlDatabase, const PendingResult& result, std::size_t& stored, QVariant& id) {
        return writer.insertOnce(result, stored, id);
      },
      added, ids);
}

HistoryStatus HistoryDatabase::saveSendings(const std::vector<SendingRecord>& sendings) {
  if (HistoryStatus status = open(); !status.ok()) return status;
  QSqlDatabase db = QSqlDatabase::database(connection_, false);
  return inTransaction(db, "BEGIN IMMEDIATE", [&] {
    for (const SendingRecord& sending : sendings) {
      if (HistoryStatus s = insertSending(db, sending); !s.ok()) return s;
    }
    return HistoryStatus{};
  });
}

HistoryStatus HistoryDatabase::loadSendings(std::vector<SendingRecord>& sendings) {
  // Reading into a local vector leaves the caller's sendings untouched unless the whole read
  // succeeds.
  std::vector<SendingRecord> read;
  if (HistoryStatus status = open(); !status.ok()) return status;
  QSqlDatabase db = QSqlDatabase::database(connection_, false);
  const HistoryStatus status = inTransaction(db, "BEGIN", [&] { return readSendings(db, read); });
  if (status.ok()) sendings = std::move(read);
  return status;
}

HistoryLoad HistoryDatabase::load() {
  HistoryLoad load;
  load.status = open();
  if (!load.status.ok()) return load;
  QSqlDatabase db = QSqlDatabase::database(connection_, false);
  load.status =
      inTransaction(db, "BEGIN", [&] { return readHistory(db, load.records, &load.ids); });
  // A failed read clears partial records and ids, so a failure never hands back half a history.
  if (!load.status.ok()) {
    load.records.clear();
    load.ids.clear();
  }
  return load;
}

}  // namespace tikora
