/*
 * Loads every practice record and its character counts from an open history. readSessions reads
 * the sessions in id order and fills the records together with a parallel, sorted list of ids.
 * readTallies then places each count row into its record by looking its session up in that list.
 * Any row that cannot be read stops the load with a damaged status.
 */
#include "history_read.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "history_sql.h"
#include "practice_fields.h"
#include "stored_sql.h"

namespace tikora {
namespace {

// The character counts in the order they were written, session by session.
// Each comes as one number, so that a long history's many counts are read
// quickly: errors << 40 | sent << 8 | the character's byte; as the text
// "hex:sent:errors" (the character's bytes in hexadecimal) when they do not
// fit in it.
constexpr char kTallies[] =
    "SELECT session_id, CASE WHEN length(character) = 1 AND unicode(character) < 128 AND sent "
    "BETWEEN 0 AND 4294967295 AND errors BETWEEN 0 AND 8388607 THEN (errors << 40) | (sent << 8) | "
    "unicode(character) ELSE hex(character) || ':' || sent || ':' || errors END "
    "FROM session_characters ORDER BY rowid";

// True only when the whole of `text` parses as a number of type T in `base`. Empty text, trailing
// characters and overflow all give false.
template <typename T>
bool number(std::string_view text, T& value, int base = 10) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

// One count of kTallies; false when it is not one.
bool readTally(const QVariant& value, CharacterTally& tally) {
  // Unpacks the integer form of kTallies. For 'E' (0x45) with sent 10 and errors 2 the value is (2
  // << 40) | (10 << 8) | 0x45; the byte gives 'E', the next 32 bits give 10 and the bits from 40
  // up give 2.
  if (value.typeId() == QMetaType::LongLong) {
    const auto packed = static_cast<std::uint64_t>(value.toLongLong());
    tally = {static_cast<char>(packed & 0xff), std::int64_t((packed >> 8) & 0xffffffff),
             std::int64_t(packed >> 40)};
    return true;
  }
  // The text form must be exactly two hex digits below 0x80, then ':' sent ':' errors, such as
  // "45:5000000000:3". A character of more than one byte therefore reads as damaged.
  const std::string text = value.toString().toStdString();
  const std::size_t first = text.find(':');
  const std::size_t second = text.find(':', first + 1);
  unsigned character = 0;
  if (second == std::string::npos || first != 2 ||
      !number(std::string_view(text).substr(0, 2), character, 16) || character >= 0x80 ||
      !number(std::string_view(text).substr(3, second - 3), tally.sent) ||
      !number(std::string_view(text).substr(second + 1), tally.errors))
    return false;
  tally.character = static_cast<char>(character);
  return true;
}

HistoryStatus readSessions(QSqlDatabase db, std::vector<PracticeRecord>& records,
                           std::vector<std::int64_t>& ids) {
  const std::vector<PracticeField>& fields = practiceFields();
  QSqlQuery query(db);
  query.setForwardOnly(true);
  // Column 0 is the id, so the fields are read starting at column 1. ORDER BY id keeps `ids`
  // sorted, which readTallies relies on for its lower_bound.
  if (!query.exec(
          QStringLiteral("SELECT id, %1 FROM sessions ORDER BY id").arg(selectList(fields))))
    return sqlFailure(query.lastError());
  while (query.next()) {
    RecordDraft draft;
    std::optional<PracticeRecord> record;
    if (readFields(query, 1, fields, draft)) record = finishedRecord(std::move(draft));
    // Both a row whose fields cannot be read and one that finishedRecord rejects stop the load,
    // naming that session's id.
    if (!record) return damagedHistory("sessions " + query.value(0).toString().toStdString());
    ids.push_back(query.value(0).toLongLong());
    records.push_back(std::move(*record));
  }
  return query.lastError().isValid() ? sqlFailure(query.lastError()) : HistoryStatus{};
}

HistoryStatus readTallies(QSqlDatabase db, std::vector<PracticeRecord>& records,
                          const std::vector<std::int64_t>& ids) {
  QSqlQuery query(db);
  query.setForwardOnly(true);
  if (!query.exec(QString::fromLatin1(kTallies))) return sqlFailure(query.lastError());
  // Starts past the end, so that the first row always searches.
  std::size_t at = ids.size();
  while (query.next()) {
    const std::int64_t session = query.value(0).toLongLong();
    // Mostly the session of the count before.
    if (at == ids.size() || ids[at] != session)
      at =
          static_cast<std::size_t>(std::lower_bound(ids.begin(), ids.end(), session) - ids.begin());
    // A count whose session is not among the loaded ids, or whose value cannot be unpacked, marks
    // the history as damaged.
    CharacterTally tally;
    if (at == ids.size() || ids[at] != session || !readTally(query.value(1), tally))
      return damagedHistory("session_characters " + std::to_string(session));
    records[at].characters.push_back(tally);
  }
  // A step error ends next() just as the last row does, so lastError is what tells a failure apart
  // from a finished read.
  return query.lastError().isValid() ? sqlFailure(query.lastError()) : HistoryStatus{};
}

}  // namespace

HistoryStatus readHistory(QSqlDatabase db, std::vector<PracticeRecord>& records,
                          std::vector<std::int64_t>* ids) {
  std::vector<std::int64_t> read;
  HistoryStatus status = readSessions(db, records, read);
  if (status.ok()) status = readTallies(db, records, read);
  // The ids are handed over even when the read failed; they are then as incomplete as the records.
  if (ids) *ids = std::move(read);
  return status;
}

}  // namespace tikora
