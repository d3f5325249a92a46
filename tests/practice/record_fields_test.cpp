// Every field of a practice record through each place that keeps it: the
// history, the pending file and the CSV export. The checks walk the field
// list, so that a field added to it is tried here as it stands.
#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "history_csv.h"
#include "history_database.h"
#include "pending_file.h"
#include "posix_file_store.h"
#include "practice_fields.h"
#include "records.h"
#include "sql_probe.h"
#include "stored_field.h"
#include "temp_dir.h"

namespace tikora {
namespace {

std::string nameOf(const PracticeField& field) {
  return std::string(field.column.empty() ? field.csv : field.column);
}

// Records that between them give every field a value that a new record has
// not.
std::vector<PracticeRecord> samples() {
  PracticeRecord koch = test::exercise(12, 50, 3, 1, 2);
  koch.dateTimeUtc = "2026-12-16T20:15:00Z";
  koch.settings.effectiveCpm = 62.5;
  koch.settings.riseFallMs = 1.0 / 3;
  koch.counts.perfectGroups = 7;
  koch.errorRate = 0.1 + 0.2;
  koch.characters = {{'K', 5, 1}, {'5', 3, 0}, {'\x11', 2, 1}, {':', 1, 0}};
  koch.settings.material = MaterialKind::Words;
  koch.keyDigest = "0123456789abcdef";
  koch.settings.conditions.kind = ConditionsKind::Custom;
  koch.settings.conditions.band.snrDb = -2.5;
  koch.settings.conditions.band.interference = InterferenceSettings{-300, 1.0 / 3, 80};
  PracticeRecord custom = test::exercise(-1, 10, 0);
  custom.dateTimeUtc = "2026-12-17T02:30:00Z";
  custom.settings.characters.custom = "K,\"M\"\t%20";
  custom.settings.material = MaterialKind::Qso;
  custom.settings.conditions.kind = ConditionsKind::Hard;
  custom.settings.conditions.band.fading = FadingSettings{15, 5};
  custom.settings.conditions.band.handPercent = 12.5;
  return {koch, custom, test::exercise(0, 0, 0)};
}

// A field whose samples all hold what a new record holds would come back
// "equal" even where it is lost.
// A stored field's text is read whole or not at all: a number with anything
// after it, or nothing where a value must be, is no value.
TEST(RecordFields, AFieldsTextIsReadWholeOrRefused) {
  const struct {
    std::string_view text;
    FieldType type;
    bool optional;
    std::optional<FieldValue> read;
  } cases[] = {
      {"12", FieldType::Integer, false, FieldValue{std::int64_t{12}}},
      {"12x", FieldType::Integer, false, std::nullopt},
      {"1.5", FieldType::Integer, false, std::nullopt},
      {"1.5", FieldType::Real, false, FieldValue{1.5}},
      {"1.5 ", FieldType::Real, false, std::nullopt},
      {"", FieldType::Real, false, std::nullopt},
      {"", FieldType::Real, true, FieldValue{}},
      {"KM", FieldType::Text, false, FieldValue{std::string("KM")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    EXPECT_EQ(parseField(c.text, c.type, c.optional), c.read);
  }
}

TEST(RecordFields, TheSamplesGiveEveryFieldAValueOfItsOwn) {
  const std::vector<PracticeRecord> records = samples();
  for (const PracticeField& field : practiceFields()) {
    const bool own = std::any_of(records.begin(), records.end(), [&](const PracticeRecord& r) {
      return field.get(r) != field.get(PracticeRecord{});
    });
    EXPECT_TRUE(own) << nameOf(field) << ": give it a value in samples()";
  }
}

void expectSameFields(const std::vector<PracticeRecord>& back, const char* place) {
  const std::vector<PracticeRecord> sent = samples();
  ASSERT_EQ(back.size(), sent.size()) << place;
  for (std::size_t k = 0; k < sent.size(); ++k) {
    for (const PracticeField& field : practiceFields()) {
      EXPECT_TRUE(field.get(back[k]) == field.get(sent[k]))
          << place << ", record " << k << ", " << nameOf(field) << ": "
          << plainText(field.get(back[k])) << " for " << plainText(field.get(sent[k]));
    }
    EXPECT_EQ(back[k], sent[k]) << place << ", record " << k;
  }
}

struct Place {
  const char* name;
  std::function<std::vector<PracticeRecord>(const std::vector<PracticeRecord>&)> through;
};

class RecordPlace : public testing::TestWithParam<Place> {};

TEST_P(RecordPlace, GivesBackEveryField) {
  test::TempWorkingDir dir;
  expectSameFields(GetParam().through(samples()), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RecordPlace,
    testing::Values(
        Place{"history",
              [](const std::vector<PracticeRecord>& records) {
                HistoryDatabase history(QStringLiteral("storia.sqlite"));
                for (const PracticeRecord& r : records) EXPECT_TRUE(history.save(r).ok());
                return history.load().records;
              }},
        Place{"pending_file",
              [](const std::vector<PracticeRecord>& records) {
                PendingSet pending;
                for (const PracticeRecord& r : records)
                  pending.results.push_back({"id" + std::to_string(pending.results.size()), r});
                PosixFileStore store;
                EXPECT_TRUE(writePendingFile(store, "in-attesa.txt", pending).ok());
                std::vector<PracticeRecord> back;
                for (const PendingResult& result : readPendingFile("in-attesa.txt").pending.results)
                  back.push_back(result.record);
                return back;
              }}),
    [](const testing::TestParamInfo<Place>& info) { return std::string(info.param.name); });

// The CSV's rows as cells: fields between double quotes may hold commas,
// doubled quotes and line ends.
std::vector<std::vector<std::string>> csvRows(const std::string& text) {
  std::vector<std::vector<std::string>> rows(1, std::vector<std::string>(1));
  bool quoted = false;
  for (std::size_t k = 0; k < text.size(); ++k) {
    const char c = text[k];
    std::string& cell = rows.back().back();
    if (quoted && c == '"' && k + 1 < text.size() && text[k + 1] == '"') {
      cell += '"';
      ++k;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (!quoted && c == ',') {
      rows.back().emplace_back();
    } else if (!quoted && c == '\r' && text.compare(k, 2, "\r\n") == 0) {
      rows.emplace_back(1);
      ++k;
    } else {
      cell += c;
    }
  }
  rows.pop_back();  // after the last row's end
  return rows;
}

// Each exported field is found under its header and reads back as the
// record holds it; one the export shows in a view of its own shows that.
TEST(RecordFields, TheCsvShowsEveryExportedFieldUnderItsHeader) {
  const std::vector<PracticeRecord> records = samples();
  const std::vector<std::vector<std::string>> rows = csvRows(historyCsv(records));
  ASSERT_EQ(rows.size(), records.size() + 1);
  for (std::size_t k = 0; k < records.size(); ++k) {
    ASSERT_EQ(rows[k + 1].size(), rows[0].size()) << "record " << k;
    for (const PracticeField& field : practiceFields()) {
      if (field.csv.empty()) continue;
      const auto column = std::find(rows[0].begin(), rows[0].end(), field.csv);
      ASSERT_NE(column, rows[0].end()) << field.csv;
      const std::string& cell = rows[k + 1][std::size_t(column - rows[0].begin())];
      if (field.csvText) {
        EXPECT_EQ(cell, field.csvText(records[k])) << "record " << k << ", " << field.csv;
      } else {
        EXPECT_TRUE(parseField(cell, field.type, field.optional) == field.get(records[k]))
            << "record " << k << ", " << field.csv << ": " << cell;
      }
    }
  }
}

// The sessions' table has the list's columns, in its order: a field added
// to the list without a step of the schema that adds its column fails here.
TEST(RecordFields, TheHistorysTablesHaveTheListsColumns) {
  test::TempWorkingDir dir;
  {
    HistoryDatabase history(QStringLiteral("storia.sqlite"));
    ASSERT_TRUE(history.open().ok());
  }
  test::SqlProbe probe(QStringLiteral("storia.sqlite"));
  const auto columnsOf = [&probe](const char* table) {
    QStringList names;
    for (int k = 1;; ++k) {
      const QVariant name =
          probe.value(QStringLiteral("SELECT name FROM pragma_table_info('%1') WHERE cid = %2")
                          .arg(QLatin1String(table))
                          .arg(k));
      if (!name.isValid()) return names;
      names << name.toString();
    }
  };
  QStringList practice;
  for (const PracticeField& field : practiceFields())
    if (!field.column.empty())
      practice << QString::fromLatin1(field.column.data(), qsizetype(field.column.size()));
  EXPECT_EQ(columnsOf("sessions"), practice);
  QStringList sending;
  for (const SendingField& field : sendingFields())
    sending << QString::fromLatin1(field.column.data(), qsizetype(field.column.size()));
  EXPECT_EQ(columnsOf("sending_sessions"), sending);
}

}  // namespace
}  // namespace tikora
