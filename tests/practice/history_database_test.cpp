/*
 * Checks HistoryDatabase, the SQLite file that keeps exercises and sendings. A file that is
 * missing, empty, or of an older layout is brought to latestSchemaVersion by the ordered
 * schemaSteps, and tables it does not know are kept. Records are compared with == after a save and
 * a load, oldest first. A file of a newer version, one held by another connection, a damaged file
 * and a path that cannot be opened are each reported as their own HistoryProblem, with no records,
 * and the file's bytes stay unchanged where checked. The HistoryFile fixture gives each test a
 * temporary working directory, and test::SqlProbe writes or reads the raw SQL beside the class.
 */
#include "history_database.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "files.h"
#include "history_schema.h"
#include "records.h"
#include "sql_probe.h"
#include "temp_dir.h"

namespace tikora {
namespace {

// Short, so that a held database is given up on quickly.
constexpr int kBusyTimeoutMs = 50;

// Three records that reach the less common fields. Since they are compared with ==, values such as
// 2.25, 1.0 / 3 and 0.1234567890123 must come back from the database exactly.
std::vector<PracticeRecord> sampleRecords() {
  PracticeRecord koch = test::exercise(12, 50, 3, 1, 2);
  koch.dateTimeUtc = "2026-12-16T20:15:00Z";
  koch.settings.effectiveCpm = 62.5;
  koch.settings.riseFallMs = 2.25;
  koch.counts.perfectGroups = 7;
  // A prosign and the multiplication sign are one keyed byte each (signs.h).
  koch.characters = {{'K', 5, 1}, {'5', 3, 0}, {'A', 7, 2}, {'\x11', 2, 1}, {'\x17', 1, 0}};
  koch.settings.material = MaterialKind::Words;
  koch.keyDigest = "0123456789abcdef";  // checked against an answer key
  koch.settings.conditions.kind = ConditionsKind::Custom;
  koch.settings.conditions.band.snrDb = -2.5;
  // Interference with no fading or hand, under Custom, so the columns of one condition are filled
  // while the others stay empty.
  koch.settings.conditions.band.interference = InterferenceSettings{-300, 1.0 / 3, 80};
  PracticeRecord custom = test::exercise(-1, 10, 0);
  // Non-ASCII, a comma and quotes in the custom set text must survive storage.
  custom.settings.characters.custom = "àK,\"M\"";
  custom.errorRate = 0.1234567890123;
  custom.settings.material = MaterialKind::Qso;
  custom.settings.conditions.kind = ConditionsKind::Hard;
  custom.settings.conditions.band.snrDb = 3;
  custom.settings.conditions.band.fading = FadingSettings{15, 5};
  custom.settings.conditions.band.handPercent = 15;
  PracticeRecord all = test::exercise(0, 500, 0, 0, 1);
  all.settings.frequencyHz = 2000;
  all.characters = {{'Z', 1, 1}};
  return {koch, custom, all};
}

// path is declared after dir, so it is built from QDir::current() once dir has been constructed.
// Swapping the two members would change which directory the path is in.
class HistoryFile : public testing::Test {
 protected:
  // The raw file contents, read to prove that a refused or failed operation did not touch the
  // file.
  std::string bytes() { return test::readAll(path.toStdString()); }

  test::TempWorkingDir dir;
  QString path = QDir::current().absoluteFilePath(QStringLiteral("storia.sqlite"));
};

// prepare leaves the file in its starting state before HistoryDatabase sees it. otherTables lists
// tables that the migration must keep, each holding the note 'tenere'.
struct StartCase {
  const char* name;
  std::function<void(const QString& path)> prepare;
  QStringList otherTables;  // kept as they were
};

class HistoryMigration : public HistoryFile, public testing::WithParamInterface<StartCase> {};

TEST_P(HistoryMigration, BringsTheFileToTheLatestLayout) {
  GetParam().prepare(path);
  {
    HistoryDatabase history(path, kBusyTimeoutMs);
    ASSERT_TRUE(history.open().ok()) << history.open().detail;
    for (const PracticeRecord& r : sampleRecords()) ASSERT_TRUE(history.save(r).ok());
  }
  test::SqlProbe probe(path);
  // Whatever the start, the file ends at the latest version after open and save.
  EXPECT_EQ(probe.value(QStringLiteral("PRAGMA user_version")).toInt(), latestSchemaVersion());
  QStringList expected = GetParam().otherTables;
  // The history's own eight tables, plus any foreign ones listed in the case.
  expected << QStringLiteral("session_characters") << QStringLiteral("sessions")
           << QStringLiteral("taken_results") << QStringLiteral("recognition_sessions")
           << QStringLiteral("recognition_answers") << QStringLiteral("sending_sessions")
           << QStringLiteral("taken_drills") << QStringLiteral("removed_results");
  QStringList tables = probe.tables();
  tables.sort();
  expected.sort();
  EXPECT_EQ(tables, expected);
  for (const QString& table : GetParam().otherTables) {
    // Foreign tables keep their rows, not only their names.
    EXPECT_EQ(probe.value("SELECT note FROM " + table).toString(), QStringLiteral("tenere"));
  }
  // A fresh instance proves that the records were written to the file, not just kept in memory.
  HistoryDatabase again(path, kBusyTimeoutMs);
  const HistoryLoad load = again.load();
  ASSERT_TRUE(load.status.ok()) << load.status.detail;
  EXPECT_EQ(load.records, sampleRecords());
}

INSTANTIATE_TEST_SUITE_P(
    Table, HistoryMigration,
    testing::Values(
        StartCase{"no_file", [](const QString&) {}, {}},
        StartCase{"empty_file", [](const QString& p) { test::writeFile(p.toStdString(), ""); }, {}},
        StartCase{"version_0_with_another_table",
                  [](const QString& p) {
                    // Creating a table through SqlProbe leaves a real database at user_version 0
                    // that holds nothing of the history.
                    test::SqlProbe probe(p);
                    probe.exec(QStringLiteral("CREATE TABLE notes (note TEXT)"));
                    probe.exec(QStringLiteral("INSERT INTO notes VALUES ('tenere')"));
                  },
                  {QStringLiteral("notes")}}),
    [](const testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

// Saves a new exercise (with a material and band conditions) into the
// older history at `path`, whose one exercise of Koch lesson 5 is of
// `material`, and reads both back: the old one as it was, without
// conditions, and the new one whole.
void expectTheOldExerciseAndANewOne(const QString& path, MaterialKind material) {
  // Saving into the older file makes HistoryDatabase migrate it first. The old row must then load
  // first, unchanged, followed by the new record.
  HistoryDatabase history(path, kBusyTimeoutMs);
  ASSERT_TRUE(history.save(sampleRecords()[1]).ok());
  const HistoryLoad load = history.load();
  ASSERT_TRUE(load.status.ok()) << load.status.detail;
  ASSERT_EQ(load.records.size(), 2u);
  // Built to match the inserted row: lesson 5 with 50 sent, 47 correct and 3 substituted, 10
  // groups, 8 of them perfect, and one K tally of 12 sent with 2 errors.
  PracticeRecord old = test::exercise(5, 50, 3);
  old.dateTimeUtc = "2026-12-01T10:00:00Z";
  old.counts.perfectGroups = 8;
  old.characters = {{'K', 12, 2}};
  old.settings.material = material;
  EXPECT_EQ(load.records[0], old);
  // An exercise stored before conditions existed reads with default conditions.
  EXPECT_EQ(load.records[0].settings.conditions, PracticeConditions{});
  EXPECT_EQ(load.records[1], sampleRecords()[1]);
  EXPECT_EQ(load.records[1].settings.material, MaterialKind::Qso);
  EXPECT_EQ(load.records[1].settings.conditions.kind, ConditionsKind::Hard);
}

// A history of the layout before exercises had a material, made by this
// program's own steps: its exercises are groups, its tallies stay, and
// new exercises keep their material.
TEST_F(HistoryFile, AHistoryWithoutMaterialGainsItsColumn) {
  const std::vector<SchemaStep>& steps = schemaSteps();
  // The first step whose SQL mentions "material" marks the layout change. Running only the steps
  // before it rebuilds the older layout from the program's own statements.
  const auto before = std::find_if(steps.begin(), steps.end(), [](const SchemaStep& s) {
    return std::any_of(s.statements.begin(), s.statements.end(), [](std::string_view sql) {
      return sql.find("material") != std::string_view::npos;
    });
  });
  ASSERT_NE(before, steps.end());
  {
    test::SqlProbe probe(path);
    for (auto step = steps.begin(); step != before; ++step) {
      for (std::string_view sql : step->statements)
        ASSERT_TRUE(probe.exec(QString::fromUtf8(sql.data(), qsizetype(sql.size())))) << sql;
    }
    // Marks the file one version below that step, so the migration starts exactly at the material
    // step.
    probe.exec(QStringLiteral("PRAGMA user_version = %1").arg(before->version - 1));
    // 18 values and no material column, matching the layout before that step.
    ASSERT_TRUE(probe.exec(QStringLiteral(
        "INSERT INTO sessions VALUES (1, '2026-12-01T10:00:00Z', 'koch', 5, '', 100, 60, 10, "
        "700, 5, 50, 47, 3, 0, 0, 10, 8, 0.06)")));
    ASSERT_TRUE(
        probe.exec(QStringLiteral("INSERT INTO session_characters VALUES (1, 'K', 12, 2)")));
  }
  expectTheOldExerciseAndANewOne(path, MaterialKind::Groups);
}

// A history of version 3, the layout before exercises had band conditions,
// written with SQL as that layout stood: it opens, its sessions gain the
// columns, its exercises read as keyed without conditions, and new ones
// keep theirs.
TEST_F(HistoryFile, AVersion3HistoryGainsTheConditionsColumns) {
  {
    // Written out by hand instead of from schemaSteps, so the test stays tied to the version 3
    // layout even if the steps are edited later. The old row's material is 'calls'.
    test::SqlProbe probe(path);
    for (const char* sql :
         {"CREATE TABLE sessions (id INTEGER PRIMARY KEY, date_utc TEXT NOT NULL, "
          "set_kind TEXT NOT NULL CHECK (set_kind IN ('tutti', 'koch', 'scelti')), "
          "koch_lesson INTEGER NOT NULL, custom_set TEXT NOT NULL, character_cpm REAL NOT "
          "NULL, effective_cpm REAL NOT NULL, groups_set INTEGER NOT NULL, frequency_hz REAL "
          "NOT NULL, rise_fall_ms REAL NOT NULL, sent INTEGER NOT NULL, correct INTEGER NOT "
          "NULL, substituted INTEGER NOT NULL, dropped INTEGER NOT NULL, extra INTEGER NOT "
          "NULL, group_count INTEGER NOT NULL, perfect_groups INTEGER NOT NULL, error_rate "
          "REAL NOT NULL, material TEXT NOT NULL DEFAULT 'groups')",
          "CREATE TABLE session_characters (session_id INTEGER NOT NULL REFERENCES sessions "
          "(id) ON DELETE CASCADE, character TEXT NOT NULL, sent INTEGER NOT NULL, errors "
          "INTEGER NOT NULL, PRIMARY KEY (session_id, character))",
          "CREATE TABLE taken_results (result_id TEXT PRIMARY KEY, session_id INTEGER NOT "
          "NULL REFERENCES sessions (id) ON DELETE CASCADE)",
          "CREATE TABLE recognition_sessions (id INTEGER PRIMARY KEY, date_utc TEXT NOT "
          "NULL, characters TEXT NOT NULL, trouble TEXT NOT NULL)",
          "CREATE TABLE recognition_answers (session_id INTEGER NOT NULL REFERENCES "
          "recognition_sessions (id) ON DELETE CASCADE, position INTEGER NOT NULL, sent TEXT "
          "NOT NULL, typed TEXT NOT NULL, ms REAL NOT NULL, PRIMARY KEY (session_id, "
          "position))",
          "INSERT INTO sessions VALUES (1, '2026-12-01T10:00:00Z', 'koch', 5, '', 100, 60, "
          "10, 700, 5, 50, 47, 3, 0, 0, 10, 8, 0.06, 'calls')",
          "INSERT INTO session_characters VALUES (1, 'K', 12, 2)", "PRAGMA user_version = 3"})
      ASSERT_TRUE(probe.exec(QString::fromLatin1(sql))) << sql;
  }
  expectTheOldExerciseAndANewOne(path, MaterialKind::Calls);

  test::SqlProbe probe(path);
  // The old row gains conditions 'nessuna', and all seven condition columns are NULL.
  EXPECT_EQ(probe.value(QStringLiteral("PRAGMA user_version")).toInt(), latestSchemaVersion());
  EXPECT_EQ(probe.value(QStringLiteral("SELECT conditions FROM sessions WHERE id = 1")).toString(),
            QStringLiteral("nessuna"));
  for (const char* column : {"snr_db", "qsb_depth_db", "qsb_period_s", "qrm_offset_hz",
                             "qrm_level_db", "qrm_cpm", "hand_percent"}) {
    EXPECT_TRUE(probe
                    .value(QStringLiteral("SELECT %1 IS NULL FROM sessions WHERE id = 1")
                               .arg(QLatin1String(column)))
                    .toBool())
        << column;
  }
  // Row 2 is the new Hard record: its FadingSettings{15, 5} stores 5 as qsb_period_s.
  EXPECT_EQ(
      probe.value(QStringLiteral("SELECT qsb_period_s FROM sessions WHERE id = 2")).toDouble(),
      5.0);
}

// Values that name no choice, or a condition with part of its values, are a
// damaged history: nothing is read as if it were right.
TEST_F(HistoryFile, ConditionsThatCannotBeReadAreADamagedHistory) {
  // An unknown conditions name, fading without its period, and a qrm_cpm on a record that has no
  // interference values: each must make the whole load fail.
  const char* const damages[] = {
      "UPDATE sessions SET conditions = 'ottima'",
      "UPDATE sessions SET qsb_period_s = NULL",
      "UPDATE sessions SET qrm_cpm = 35",
  };
  for (const char* damage : damages) {
    // Each damage starts from a new file holding one clean record.
    QFile::remove(path);
    {
      HistoryDatabase history(path, kBusyTimeoutMs);
      ASSERT_TRUE(history.save(sampleRecords()[1]).ok());
    }
    {
      test::SqlProbe probe(path);
      ASSERT_TRUE(probe.exec(QString::fromLatin1(damage))) << damage;
    }
    HistoryDatabase history(path, kBusyTimeoutMs);
    const HistoryLoad load = history.load();
    // A damaged history gives no records at all, not the ones that could still be read.
    EXPECT_EQ(load.status.problem, HistoryProblem::Damaged) << damage;
    EXPECT_TRUE(load.records.empty()) << damage;
  }
}

// A sending with every figure set, so that a save and a load can be compared with ==.
SendingRecord sampleSending() {
  SendingRecord s;
  s.dateTimeUtc = "2026-12-17T09:30:00Z";
  s.target = "KM5AR <AR>";
  s.decoded = "KM5R <AR>";
  s.counts = {10, 9, 0, 1, 0, 2, 1};
  SendingFigures& f = s.figures;
  f = {61.25,
       19.59,
       85.71,
       3.25,
       1.125,
       2.875,
       7.5,
       {12, 60.5, 0.0625},
       {9, 196.75, 0.125},
       {13, 66, 0.2},
       {6, 175, 0.3},
       {1, 450, 0}};
  return s;
}

// A history of version 3 (the layout before the sendings, made by this
// program's own steps) keeps its exercises and takes sendings, which come
// back whole, oldest first.
TEST_F(HistoryFile, AVersionThreeHistoryTakesSendings) {
  {
    // Steps are numbered upward from 1, as the schema test checks, so stopping at the first step
    // above 3 gives exactly the version 3 layout.
    test::SqlProbe probe(path);
    for (const SchemaStep& step : schemaSteps()) {
      if (step.version > 3) break;
      for (std::string_view sql : step.statements)
        ASSERT_TRUE(probe.exec(QString::fromUtf8(sql.data(), qsizetype(sql.size())))) << sql;
    }
    probe.exec(QStringLiteral("PRAGMA user_version = 3"));
    ASSERT_TRUE(probe.exec(QStringLiteral(
        "INSERT INTO sessions VALUES (1, '2026-12-01T10:00:00Z', 'koch', 5, '', 100, 60, 10, "
        "700, 5, 50, 47, 3, 0, 0, 10, 8, 0.06, 'groups')")));
  }
  // A non-ASCII free text and empty wordGaps must also round-trip.
  SendingRecord second = sampleSending();
  second.dateTimeUtc = "2026-12-17T09:45:00Z";
  second.target = "àè";  // whatever the learner typed as a free text
  second.figures.wordGaps = {};
  {
    HistoryDatabase history(path, kBusyTimeoutMs);
    // Two separate saves must load back as one list, in the order they were saved.
    ASSERT_TRUE(history.saveSendings({sampleSending()}).ok());
    ASSERT_TRUE(history.saveSendings({second}).ok());
  }
  test::SqlProbe probe(path);
  EXPECT_EQ(probe.value(QStringLiteral("PRAGMA user_version")).toInt(), latestSchemaVersion());
  HistoryDatabase again(path, kBusyTimeoutMs);
  const HistoryLoad load = again.load();
  ASSERT_TRUE(load.status.ok()) << load.status.detail;
  // The exercise written before the sendings layout is still read, with the 47 correct of its row.
  ASSERT_EQ(load.records.size(), 1u);
  EXPECT_EQ(load.records[0].counts.correct, 47);
  std::vector<SendingRecord> sendings;
  ASSERT_TRUE(again.loadSendings(sendings).ok());
  EXPECT_EQ(sendings, (std::vector<SendingRecord>{sampleSending(), second}));
}

// Versions must run 1, 2, 3, … with no gap or repeat, and no step may be empty.
// latestSchemaVersion must equal the count of steps.
TEST(HistorySchema, EachStepRaisesTheVersionByOne) {
  int version = 0;
  for (const SchemaStep& step : schemaSteps()) {
    EXPECT_EQ(step.version, ++version);
    EXPECT_FALSE(step.statements.empty()) << step.version;
  }
  EXPECT_EQ(latestSchemaVersion(), version);
}

// A new file loads empty. The records saved then load back in order, both from the same instance
// and from a reopened one.
TEST_F(HistoryFile, RecordsComeBackAsTheyWereSavedOldestFirst) {
  {
    HistoryDatabase history(path, kBusyTimeoutMs);
    EXPECT_TRUE(history.load().records.empty());
    for (const PracticeRecord& r : sampleRecords()) ASSERT_TRUE(history.save(r).ok());
    EXPECT_EQ(history.load().records, sampleRecords());
  }
  HistoryDatabase reopened(path, kBusyTimeoutMs);
  EXPECT_EQ(reopened.load().records, sampleRecords());
}

TEST_F(HistoryFile, AFileOfANewerVersionIsRefusedAndLeftAlone) {
  {
    test::SqlProbe probe(path);
    // Only user_version is raised, which is enough for the file to count as newer.
    probe.exec(QStringLiteral("PRAGMA user_version = %1").arg(latestSchemaVersion() + 1));
  }
  const std::string before = bytes();
  HistoryDatabase history(path, kBusyTimeoutMs);
  const HistoryStatus saved = history.save(sampleRecords()[0]);
  // A newer file is refused before any migration or write, so its bytes stay the same.
  EXPECT_EQ(saved.problem, HistoryProblem::TooNew);
  EXPECT_EQ(saved.message(),
            "Il file della storia è di una versione più recente di Tikora Allenamento.");
  EXPECT_EQ(history.load().status.problem, HistoryProblem::TooNew);
  EXPECT_EQ(bytes(), before);
}

// openedBeforeTheLock chooses whether open() runs before the other connection takes the lock.
// earlierRecord chooses whether the file already holds a record.
struct LockCase {
  const char* name;
  bool openedBeforeTheLock;
  bool earlierRecord;
};

class LockedHistory : public HistoryFile, public testing::WithParamInterface<LockCase> {};

TEST_P(LockedHistory, IsReportedAndTheRecordCanBeSavedOnceReleased) {
  const std::vector<PracticeRecord> records = sampleRecords();
  std::vector<PracticeRecord> expected;
  HistoryDatabase history(path, kBusyTimeoutMs);
  if (GetParam().earlierRecord) {
    ASSERT_TRUE(history.save(records[1]).ok());
    expected.push_back(records[1]);
  }
  if (GetParam().openedBeforeTheLock) {
    ASSERT_TRUE(history.open().ok());
  }

  test::SqlProbe other(path);
  // An exclusive transaction on a second connection holds the file. With kBusyTimeoutMs at 50,
  // save gives up quickly and reports Locked.
  ASSERT_TRUE(other.exec(QStringLiteral("BEGIN EXCLUSIVE")));
  const HistoryStatus saved = history.save(records[0]);
  EXPECT_EQ(saved.problem, HistoryProblem::Locked) << saved.detail;
  EXPECT_EQ(saved.message(),
            "Il file della storia è in uso da un altro programma: riprova tra poco.");
  const HistoryLoad whileHeld = history.load();
  EXPECT_EQ(whileHeld.status.problem, HistoryProblem::Locked);
  // While the file is held, load returns no records instead of a partial list.
  EXPECT_TRUE(whileHeld.records.empty());

  // Once the lock is released, the same instance can save again. The refused save stored nothing,
  // so only the earlier record and this one are present.
  ASSERT_TRUE(other.exec(QStringLiteral("ROLLBACK")));
  const HistoryStatus retried = history.save(records[0]);
  EXPECT_TRUE(retried.ok()) << retried.detail;
  expected.push_back(records[0]);
  EXPECT_EQ(history.load().records, expected);
}

INSTANTIATE_TEST_SUITE_P(Table, LockedHistory,
                         testing::Values(LockCase{"new_file_held_before_first_use", false, false},
                                         LockCase{"held_after_opening", true, false},
                                         LockCase{"held_with_a_record_in_it", true, true}),
                         [](const testing::TestParamInfo<LockCase>& info) {
                           return std::string(info.param.name);
                         });

struct DamageCase {
  const char* name;
  std::function<void(const QString& path)> damage;
};

// mt19937 with a fixed seed gives the same bytes on every run. Only the low 8 bits of each draw
// are kept.
std::string randomBytes(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& b : bytes) b = static_cast<char>(random() & 0xff);
  return bytes;
}

class DamagedHistory : public HistoryFile, public testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedHistory, IsReportedAndLeftAsItWas) {
  GetParam().damage(path);
  // Taken after the damage, so any later write by HistoryDatabase would show as a difference.
  const std::string before = bytes();
  HistoryDatabase history(path, kBusyTimeoutMs);
  const HistoryStatus saved = history.save(sampleRecords()[0]);
  EXPECT_EQ(saved.problem, HistoryProblem::Damaged) << saved.detail;
  EXPECT_EQ(saved.message(),
            "Il file della storia è danneggiato: gli esercizi non possono essere letti né "
            "salvati.");
  const HistoryLoad load = history.load();
  EXPECT_EQ(load.status.problem, HistoryProblem::Damaged) << load.status.detail;
  EXPECT_TRUE(load.records.empty());
  EXPECT_EQ(bytes(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DamagedHistory,
    testing::Values(DamageCase{"random_bytes",
                               [](const QString& p) {
                                 test::writeFile(p.toStdString(), randomBytes(8192, 1));
                               }},
                    DamageCase{"broken_first_page",
                               [](const QString& p) {
                                 {
                                   HistoryDatabase history(p, kBusyTimeoutMs);
                                   // The results are ignored: this only builds a real file to
                                   // damage.
                                   for (const PracticeRecord& r : sampleRecords()) history.save(r);
                                 }
                                 std::string file = test::readAll(p.toStdString());
                                 // Keep the 100-byte file header, scramble the rest of the first
                                 // page.
                                 file.replace(100, 3996, randomBytes(3996, 2));
                                 test::writeFile(p.toStdString(), file);
                               }}),
    [](const testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

TEST_F(HistoryFile, AFolderThatDoesNotExistMakesTheHistoryUnavailable) {
  HistoryDatabase history(QDir::current().absoluteFilePath(QStringLiteral("no/storia.sqlite")),
                          kBusyTimeoutMs);
  // A path whose parent folder is missing is Unavailable at open, and save reports the same.
  const HistoryStatus opened = history.open();
  EXPECT_EQ(opened.problem, HistoryProblem::Unavailable);
  EXPECT_EQ(opened.message(), "Impossibile aprire o scrivere il file della storia.");
  EXPECT_EQ(history.save(sampleRecords()[0]).problem, HistoryProblem::Unavailable);
}

// SQLite takes an empty name for a private temporary database: the history
// never does.
TEST_F(HistoryFile, NoFileNameIsRefusedNotATemporaryDatabase) {
  HistoryDatabase history(QString(), kBusyTimeoutMs);
  // An empty name is refused at open, save and load alike.
  EXPECT_EQ(history.open().problem, HistoryProblem::Unavailable);
  EXPECT_EQ(history.save(sampleRecords()[0]).problem, HistoryProblem::Unavailable);
  EXPECT_EQ(history.load().status.problem, HistoryProblem::Unavailable);
}

TEST_F(HistoryFile, ARecordThatCannotBeStoredWholeIsNotStoredAtAll) {
  HistoryDatabase history(path, kBusyTimeoutMs);
  PracticeRecord twice = sampleRecords()[0];
  // The duplicate tally breaks the one-row-per-character key of session_characters. The session
  // row written before it must be undone too, so the count of sessions is 0 and a later save still
  // works.
  twice.characters.push_back(twice.characters.front());  // one character counted twice
  EXPECT_FALSE(history.save(twice).ok());
  const HistoryLoad load = history.load();
  ASSERT_TRUE(load.status.ok());
  EXPECT_TRUE(load.records.empty());
  test::SqlProbe probe(path);
  EXPECT_EQ(probe.value(QStringLiteral("SELECT count(*) FROM sessions")).toInt(), 0);
  EXPECT_TRUE(history.save(sampleRecords()[1]).ok());
  EXPECT_EQ(history.load().records, std::vector<PracticeRecord>{sampleRecords()[1]});
}

TEST_F(HistoryFile, TheStandardPathIsInTheUsersDataFolder) {
  const QString previousName = QCoreApplication::applicationName();
  const char* previousData = std::getenv("XDG_DATA_HOME");
  // Copied, because the pointer returned by getenv may not survive the setenv that follows.
  const std::string keptData = previousData ? previousData : "";
  ::setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
  QCoreApplication::setApplicationName(QStringLiteral("tikora-allenamento"));

  // The standard folder is XDG_DATA_HOME joined with the application name. fileIn adds
  // storia.sqlite to it.
  const QString folder = HistoryDatabase::standardFolder();
  EXPECT_EQ(folder, QString::fromStdString(dir.path().string()) + "/tikora-allenamento");
  const QString standard = HistoryDatabase::fileIn(folder);
  EXPECT_EQ(standard, folder + QStringLiteral("/storia.sqlite"));
  // The folder has to exist, since a missing parent makes the history Unavailable.
  ASSERT_TRUE(QDir().mkpath(folder));
  {
    HistoryDatabase history(standard, kBusyTimeoutMs);
    EXPECT_TRUE(history.save(sampleRecords()[0]).ok());
  }
  EXPECT_TRUE(QFileInfo::exists(standard));

  // Puts back the application name and XDG_DATA_HOME, unsetting the variable if it was not set
  // before.
  QCoreApplication::setApplicationName(previousName);
  if (previousData) {
    ::setenv("XDG_DATA_HOME", keptData.c_str(), 1);
  } else {
    ::unsetenv("XDG_DATA_HOME");
  }
}

}  // namespace
}  // namespace tikora
