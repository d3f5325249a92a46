#include "history_read.h"

#include <sqlite3.h>

#include <QSqlDriver>
#include <QVariant>
#include <algorithm>
#include <optional>
#include <string>

#include "history_sql.h"

namespace tikora {
namespace {

sqlite3* handleOf(const QSqlDatabase& db) {
  const QVariant handle = db.driver()->handle();
  if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) return nullptr;
  return *static_cast<sqlite3* const*>(handle.constData());
}

class Statement {
 public:
  Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr); }
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool ready() const { return statement_ != nullptr; }
  int step() { return sqlite3_step(statement_); }
  std::int64_t integer(int column) { return sqlite3_column_int64(statement_, column); }
  double real(int column) { return sqlite3_column_double(statement_, column); }
  std::optional<double> maybeReal(int column) {
    if (sqlite3_column_type(statement_, column) == SQLITE_NULL) return std::nullopt;
    return real(column);
  }
  std::string text(int column) {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return bytes ? std::string(bytes,
                               static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)))
                 : std::string();
  }

 private:
  sqlite3_stmt* statement_ = nullptr;
};

HistoryStatus failure(sqlite3* db) {
  return {problemOfSqliteCode(sqlite3_extended_errcode(db)), sqlite3_errmsg(db)};
}

// The band conditions from column 19 on: the choice's name, then the values.
HistoryStatus readConditions(Statement& query, PracticeConditions& conditions) {
  constexpr int kFirst = 19;
  const std::optional<ConditionsKind> kind = conditionsKindFromName(query.text(kFirst));
  if (!kind) return damagedHistory("conditions " + query.text(kFirst));
  ConditionColumns columns;
  for (std::size_t k = 0; k < kConditionColumns; ++k)
    columns[k] = query.maybeReal(kFirst + 1 + static_cast<int>(k));
  const std::optional<BandConditions> band = conditionsOfColumns(columns);
  if (!band) return damagedHistory("conditions' values");
  conditions = {*kind, *band};
  return {};
}

HistoryStatus readSessions(sqlite3* db, std::vector<PracticeRecord>& records,
                           std::vector<std::int64_t>& ids) {
  Statement query(db,
                  "SELECT id, date_utc, set_kind, koch_lesson, custom_set, character_cpm, "
                  "effective_cpm, groups_set, frequency_hz, rise_fall_ms, sent, correct, "
                  "substituted, dropped, extra, group_count, perfect_groups, error_rate, material, "
                  "conditions, snr_db, qsb_depth_db, qsb_period_s, qrm_offset_hz, qrm_level_db, "
                  "qrm_cpm, hand_percent, key_digest FROM sessions ORDER BY id");
  if (!query.ready()) return failure(db);
  int rc;
  while ((rc = query.step()) == SQLITE_ROW) {
    PracticeRecord r;
    r.dateTimeUtc = query.text(1);
    const std::string kind = query.text(2);
    const std::optional<CharacterSetKind> setKind = characterSetKindFromName(kind);
    if (!setKind) return damagedHistory("set_kind " + kind);
    r.settings.characters.kind = *setKind;
    r.settings.characters.kochLesson = static_cast<int>(query.integer(3));
    r.settings.characters.custom = query.text(4);
    r.settings.characterCpm = query.real(5);
    r.settings.effectiveCpm = query.real(6);
    r.settings.groups = static_cast<int>(query.integer(7));
    r.settings.frequencyHz = query.real(8);
    r.settings.riseFallMs = query.real(9);
    std::int64_t* counts[] = {&r.counts.sent,         &r.counts.correct, &r.counts.substituted,
                              &r.counts.dropped,      &r.counts.extra,   &r.counts.groups,
                              &r.counts.perfectGroups};
    int column = 10;
    for (std::int64_t* count : counts) *count = query.integer(column++);
    r.errorRate = query.real(17);
    const std::optional<MaterialKind> material = materialKind(query.text(18));
    if (!material) return damagedHistory("material " + query.text(18));
    r.settings.material = *material;
    if (HistoryStatus read = readConditions(query, r.settings.conditions); !read.ok()) return read;
    r.keyDigest = query.text(27);
    ids.push_back(query.integer(0));
    records.push_back(std::move(r));
  }
  return rc == SQLITE_DONE ? HistoryStatus{} : failure(db);
}

HistoryStatus readTallies(sqlite3* db, std::vector<PracticeRecord>& records,
                          const std::vector<std::int64_t>& ids) {
  // In the order they were written: session by session, each in its order.
  Statement query(db,
                  "SELECT session_id, character, sent, errors FROM session_characters "
                  "ORDER BY rowid");
  if (!query.ready()) return failure(db);
  int rc;
  while ((rc = query.step()) == SQLITE_ROW) {
    const std::int64_t session = query.integer(0);
    const std::string character = query.text(1);
    const auto found = std::lower_bound(ids.begin(), ids.end(), session);
    if (found == ids.end() || *found != session || character.size() != 1) {
      return damagedHistory("session_characters " + std::to_string(session));
    }
    records[static_cast<std::size_t>(found - ids.begin())].characters.push_back(
        {character[0], query.integer(2), query.integer(3)});
  }
  return rc == SQLITE_DONE ? HistoryStatus{} : failure(db);
}

}  // namespace

HistoryStatus readHistory(QSqlDatabase db, std::vector<PracticeRecord>& records,
                          std::vector<std::int64_t>* ids) {
  sqlite3* handle = handleOf(db);
  if (handle == nullptr) return {HistoryProblem::Unavailable, "no SQLite handle"};
  std::vector<std::int64_t> read;
  HistoryStatus status = readSessions(handle, records, read);
  if (status.ok()) status = readTallies(handle, records, read);
  if (ids) *ids = std::move(read);
  return status;
}

}  // namespace tikora
