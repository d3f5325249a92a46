#include "history_database.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>
#include <atomic>
#include <functional>

#include "history_read.h"
#include "history_schema.h"
#include "history_sql.h"
#include "practice_conditions.h"
#include "sending_history.h"
#include "signs.h"

namespace tikora {
namespace {

std::atomic<int> nextConnection{0};

// Runs `body` between `begin` and COMMIT; anything that fails rolls all of it
// back.
HistoryStatus inTransaction(QSqlDatabase db, const char* begin,
                            const std::function<HistoryStatus()>& body) {
  QSqlQuery control(db);
  if (!control.exec(QString::fromLatin1(begin))) return sqlFailure(control.lastError());
  HistoryStatus status = body();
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
  query.finish();
  if (version > latestSchemaVersion()) {
    return {HistoryProblem::TooNew, "user_version " + std::to_string(version)};
  }
  for (const SchemaStep& step : schemaSteps()) {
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

HistoryStatus insert(QSqlDatabase db, const PracticeRecord& record, QVariant& id) {
  const PracticeSettings& s = record.settings;
  const PracticeCounts& c = record.counts;
  QSqlQuery session(db);
  if (!session.prepare(QStringLiteral(
          "INSERT INTO sessions (date_utc, set_kind, koch_lesson, custom_set, character_cpm, "
          "effective_cpm, groups_set, frequency_hz, rise_fall_ms, sent, correct, substituted, "
          "dropped, extra, group_count, perfect_groups, error_rate, material, conditions, snr_db, "
          "qsb_depth_db, qsb_period_s, qrm_offset_hz, qrm_level_db, qrm_cpm, hand_percent) "
          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
          "?)"))) {
    return sqlFailure(session.lastError());
  }
  for (const QVariant& value :
       {QVariant(QString::fromStdString(record.dateTimeUtc)),
        QVariant(QString::fromUtf8(characterSetKindName(s.characters.kind))),
        QVariant(s.characters.kochLesson), QVariant(QString::fromStdString(s.characters.custom)),
        QVariant(s.characterCpm), QVariant(s.effectiveCpm), QVariant(s.groups),
        QVariant(s.frequencyHz), QVariant(s.riseFallMs), QVariant(qlonglong(c.sent)),
        QVariant(qlonglong(c.correct)), QVariant(qlonglong(c.substituted)),
        QVariant(qlonglong(c.dropped)), QVariant(qlonglong(c.extra)), QVariant(qlonglong(c.groups)),
        QVariant(qlonglong(c.perfectGroups)), QVariant(record.errorRate),
        QVariant(QString::fromLatin1(materialName(s.material).data(),
                                     qsizetype(materialName(s.material).size())))}) {
    session.addBindValue(value);
  }
  const std::string_view kind = conditionsKindName(s.conditions.kind);
  session.addBindValue(QString::fromLatin1(kind.data(), qsizetype(kind.size())));
  for (const std::optional<double>& value : conditionColumns(s.conditions.band))
    session.addBindValue(value ? QVariant(*value) : QVariant());
  if (!session.exec()) return sqlFailure(session.lastError());
  id = session.lastInsertId();
  QSqlQuery tally(db);
  if (!tally.prepare(QStringLiteral("INSERT INTO session_characters (session_id, character, sent, "
                                    "errors) VALUES (?, ?, ?, ?)"))) {
    return sqlFailure(tally.lastError());
  }
  for (const CharacterTally& t : record.characters) {
    tally.addBindValue(id);
    tally.addBindValue(QString::fromUtf8(&t.character, 1));
    tally.addBindValue(qlonglong(t.sent));
    tally.addBindValue(qlonglong(t.errors));
    if (!tally.exec()) return sqlFailure(tally.lastError());
  }
  return {};
}

// Whether the history already holds the result (or drill) with this id, in
// `table` ("taken_results" or "taken_drills") whose id column is `column`.
HistoryStatus alreadyTaken(QSqlDatabase db, const QString& table, const QString& column,
                           const std::string& id, bool& taken) {
  QSqlQuery query(db);
  if (!query.prepare(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(table, column))) {
    return sqlFailure(query.lastError());
  }
  query.addBindValue(QString::fromStdString(id));
  if (!query.exec()) return sqlFailure(query.lastError());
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
                         const Item& item, Insert insertOne, std::size_t& added) {
  if (!item.id.empty()) {
    bool taken = false;
    if (HistoryStatus status = alreadyTaken(db, table, column, item.id, taken);
        !status.ok() || taken) {
      return status;
    }
  }
  QVariant sessionId;
  if (HistoryStatus status = insertOne(sessionId); !status.ok()) return status;
  ++added;
  return item.id.empty() ? HistoryStatus{} : insertTaken(db, table, column, item.id, sessionId);
}

HistoryStatus insertResult(QSqlDatabase db, const PendingResult& result, std::size_t& added) {
  return insertOnce(
      db, QStringLiteral("taken_results"), QStringLiteral("result_id"), result,
      [&](QVariant& id) { return insert(db, result.record, id); }, added);
}

QString written(std::string_view keyed) { return QString::fromStdString(writtenSigns(keyed)); }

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
  int position = 0;
  for (const RecognitionAnswer& a : session.answers) {
    for (const QVariant& value :
         {id, QVariant(position++), QVariant(written(std::string_view(&a.sent, 1))),
          QVariant(written(std::string_view(&a.typed, a.typed ? 1 : 0))), QVariant(a.ms)})
      query.addBindValue(value);
    if (!query.exec()) return sqlFailure(query.lastError());
  }
  return {};
}

// Inserts every item with `insertItem` in one transaction, all or nothing;
// `added` (if given) counts those stored.
template <typename Item, typename InsertItem>
HistoryStatus insertAll(QSqlDatabase db, const std::vector<Item>& items, InsertItem insertItem,
                        std::size_t* added) {
  std::size_t stored = 0;
  const HistoryStatus status = inTransaction(db, "BEGIN IMMEDIATE", [&] {
    for (const Item& item : items) {
      if (HistoryStatus s = insertItem(item, stored); !s.ok()) return s;
    }
    return HistoryStatus{};
  });
  if (added && status.ok()) *added = stored;
  return status;
}

}  // namespace

HistoryStatus HistoryDatabase::saveDrills(const std::vector<PendingDrill>& drills,
                                          std::size_t* added) {
  if (added) *added = 0;
  if (HistoryStatus status = open(); !status.ok()) return status;
  QSqlDatabase db = QSqlDatabase::database(connection_, false);
  return insertAll(
      db, drills,
      [&](const PendingDrill& drill, std::size_t& stored) {
        return insertOnce(
            db, QStringLiteral("taken_drills"), QStringLiteral("drill_id"), drill,
            [&](QVariant& id) { return insertRecognition(db, drill.session, id); }, stored);
      },
      added);
}

HistoryDatabase::HistoryDatabase(const QString& path, int busyTimeoutMs)
    : connection_(QStringLiteral("tikora-history-%1").arg(nextConnection++)) {
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
  db.setDatabaseName(path);
  db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
}

HistoryDatabase::~HistoryDatabase() {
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
  ready_ = status.ok();
  return status;
}

HistoryStatus HistoryDatabase::save(const PracticeRecord& record) {
  return save(std::vector<PendingResult>{{{}, record}});
}

HistoryStatus HistoryDatabase::save(const std::vector<PendingResult>& results, std::size_t* added) {
  if (added) *added = 0;
  if (HistoryStatus status = open(); !status.ok()) return status;
  QSqlDatabase db = QSqlDatabase::database(connection_, false);
  return insertAll(
      db, results,
      [&](const PendingResult& result, std::size_t& stored) {
        return insertResult(db, result, stored);
      },
      added);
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
  load.status = inTransaction(db, "BEGIN", [&] { return readHistory(db, load.records); });
  if (!load.status.ok()) load.records.clear();
  return load;
}

}  // namespace tikora
