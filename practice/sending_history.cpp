#include "sending_history.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <array>

#include "history_sql.h"

namespace tikora {
namespace {

// The columns after id, in the order of the values below.
constexpr std::array<const char*, 32> kColumns = {"date_utc",
                                                  "target",
                                                  "decoded",
                                                  "sent",
                                                  "correct",
                                                  "substituted",
                                                  "dropped",
                                                  "extra",
                                                  "group_count",
                                                  "perfect_groups",
                                                  "unit_ms",
                                                  "wpm",
                                                  "cpm",
                                                  "dash_to_dot",
                                                  "element_spacing",
                                                  "character_spacing",
                                                  "word_spacing",
                                                  "dot_count",
                                                  "dot_ms",
                                                  "dot_variation",
                                                  "dash_count",
                                                  "dash_ms",
                                                  "dash_variation",
                                                  "element_gap_count",
                                                  "element_gap_ms",
                                                  "element_gap_variation",
                                                  "character_gap_count",
                                                  "character_gap_ms",
                                                  "character_gap_variation",
                                                  "word_gap_count",
                                                  "word_gap_ms",
                                                  "word_gap_variation"};

QString columnList() {
  QStringList names;
  for (const char* name : kColumns) names << QString::fromLatin1(name);
  return names.join(QStringLiteral(", "));
}

std::array<Steadiness*, 5> steadinessOf(SendingFigures& f) {
  return {&f.dots, &f.dashes, &f.elementGaps, &f.characterGaps, &f.wordGaps};
}

}  // namespace

HistoryStatus insertSending(QSqlDatabase db, const SendingRecord& record) {
  QSqlQuery query(db);
  QStringList marks;
  for (std::size_t i = 0; i < kColumns.size(); ++i) marks << QStringLiteral("?");
  if (!query.prepare(QStringLiteral("INSERT INTO sending_sessions (%1) VALUES (%2)")
                         .arg(columnList(), marks.join(QStringLiteral(", ")))))
    return sqlFailure(query.lastError());
  const PracticeCounts& c = record.counts;
  SendingFigures f = record.figures;
  QVariantList values = {QString::fromStdString(record.dateTimeUtc),
                         QString::fromStdString(record.target),
                         QString::fromStdString(record.decoded)};
  for (const std::int64_t count :
       {c.sent, c.correct, c.substituted, c.dropped, c.extra, c.groups, c.perfectGroups})
    values << qlonglong(count);
  for (const double value :
       {f.unitMs, f.wpm, f.cpm, f.dashToDot, f.elementSpacing, f.characterSpacing, f.wordSpacing})
    values << value;
  for (const Steadiness* s : steadinessOf(f))
    values << qlonglong(s->count) << s->meanMs << s->variation;
  for (const QVariant& value : values) query.addBindValue(value);
  if (!query.exec()) return sqlFailure(query.lastError());
  return {};
}

HistoryStatus readSendings(QSqlDatabase db, std::vector<SendingRecord>& records) {
  QSqlQuery query(db);
  query.setForwardOnly(true);
  if (!query.exec(QStringLiteral("SELECT %1 FROM sending_sessions ORDER BY id").arg(columnList())))
    return sqlFailure(query.lastError());
  while (query.next()) {
    SendingRecord r;
    int column = 0;
    const auto text = [&] { return query.value(column++).toString().toStdString(); };
    const auto integer = [&] { return std::int64_t{query.value(column++).toLongLong()}; };
    const auto real = [&] { return query.value(column++).toDouble(); };
    r.dateTimeUtc = text();
    r.target = text();
    r.decoded = text();
    PracticeCounts& c = r.counts;
    for (std::int64_t* count :
         {&c.sent, &c.correct, &c.substituted, &c.dropped, &c.extra, &c.groups, &c.perfectGroups})
      *count = integer();
    SendingFigures& f = r.figures;
    for (double* value : {&f.unitMs, &f.wpm, &f.cpm, &f.dashToDot, &f.elementSpacing,
                          &f.characterSpacing, &f.wordSpacing})
      *value = real();
    for (Steadiness* s : steadinessOf(f)) {
      s->count = integer();
      s->meanMs = real();
      s->variation = real();
    }
    records.push_back(std::move(r));
  }
  if (query.lastError().isValid()) return sqlFailure(query.lastError());
  return {};
}

}  // namespace tikora
