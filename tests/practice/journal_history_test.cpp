// The journal and what the learner may correct in the history: a pending
// file that makes no sense changes nothing, a large one is taken in a step
// at a time and an end between two steps loses nothing, an exercise is
// removed in one transaction with its effect on what is shown, and a key
// checked before is known again.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <chrono>
#include <cmath>
#include <functional>
#include <set>

#include "files.h"
#include "lesson_proposal.h"
#include "pending_file.h"
#include "posix_file_store.h"
#include "practice_journal.h"
#include "progress_series.h"
#include "records.h"
#include "sql_probe.h"
#include "temp_dir.h"

namespace tikora {
namespace {

constexpr int kBusyTimeoutMs = 50;

PracticeRecord numbered(int n) {
  PracticeRecord r = test::exercise(6, 50, n % 3);
  r.dateTimeUtc =
      "2026-12-17T0" + std::to_string(n / 60 % 10) + ":" + std::to_string(10 + n % 50) + ":00Z";
  r.characters = {{'K', 10, n % 3}, {'M', 10, 0}};
  return r;
}

class JournalHistory : public testing::Test {
 protected:
  QString folder() const { return QString::fromStdString((dir.path() / "dati").string()); }
  QString history() const { return HistoryDatabase::fileIn(folder()); }
  std::string pendingPath() const { return (dir.path() / "dati/risultati-in-attesa.txt").string(); }
  QVariant query(const QString& sql) { return test::SqlProbe(history()).value(sql); }
  void store(const std::vector<PracticeRecord>& records) {
    ASSERT_TRUE(QDir().mkpath(folder()));
    HistoryDatabase db(history(), kBusyTimeoutMs);
    for (const PracticeRecord& r : records) ASSERT_TRUE(db.save(r).ok());
  }
  void writePending(const std::vector<PendingResult>& results) {
    ASSERT_TRUE(writePendingFile(files, pendingPath(), {results, {}}).ok());
  }

  test::TempWorkingDir dir;
  PosixFileStore files;
};

struct Nonsense {
  const char* name;
  std::function<void(PendingResult&)> spoil;
  const char* says;
};

// Each bad value refuses the file by its line: the history and the file
// stay byte for byte as they were, and the next start says so again.
TEST_F(JournalHistory, APendingFileWithALineThatMakesNoSenseChangesNothing) {
  const Nonsense cases[] = {
      {"infinite_error_rate", [](PendingResult& r) { r.record.errorRate = INFINITY; }, "errori"},
      {"negative_count", [](PendingResult& r) { r.record.counts.extra = -2; }, "negativo"},
      {"speed_zero", [](PendingResult& r) { r.record.settings.characterCpm = 0; }, "velocità"},
      {"speed_huge", [](PendingResult& r) { r.record.settings.characterCpm = 1e308; }, "velocità"},
      {"correct_above_sent", [](PendingResult& r) { r.record.counts.correct = 51; }, "esatti"},
      {"perfect_above_groups", [](PendingResult& r) { r.record.counts.perfectGroups = 11; },
       "perfetti"},
      {"unreadable_date", [](PendingResult& r) { r.record.dateTimeUtc = "17/12/2026"; }, "data"},
      {"one_id_two_contents", [](PendingResult& r) { r.id = "primo"; }, "riga 2"},
  };
  store({numbered(0)});
  for (const Nonsense& c : cases) {
    SCOPED_TRACE(c.name);
    PendingResult bad{"secondo", numbered(2)};
    c.spoil(bad);
    writePending({{"primo", numbered(1)}, bad});
    const std::string pending = test::readAll(pendingPath());
    const std::string before = test::readAll(history().toStdString());
    for (int start = 0; start < 2; ++start) {
      PracticeJournal journal(files, folder(), kBusyTimeoutMs);
      const QString message = journal.open();
      EXPECT_TRUE(message.contains(QStringLiteral("alla riga 3 "))) << message.toStdString();
      EXPECT_TRUE(message.contains(QString::fromUtf8(c.says))) << message.toStdString();
      EXPECT_EQ(journal.records(), std::vector{numbered(0)});
      EXPECT_TRUE(journal.close().kept);
    }
    EXPECT_EQ(test::readAll(pendingPath()), pending);
    EXPECT_EQ(test::readAll(history().toStdString()), before);
  }
  // A result checked while the refused file was read is stored all the same.
  PracticeJournal journal(files, folder(), kBusyTimeoutMs);
  journal.open(PracticeJournal::TakeIn::InSteps);
  ASSERT_TRUE(journal.takingIn());
  EXPECT_EQ(journal.add(numbered(3)), QString());
  while (journal.takingIn()) journal.takeInSome(std::chrono::milliseconds(10));
  EXPECT_EQ(journal.heldCount(), 0u);
  {
    HistoryDatabase check(history(), kBusyTimeoutMs);
    EXPECT_EQ(check.load().records, (std::vector{numbered(0), numbered(3)}));
  }
}

// Taken in a step at a time; a result checked meanwhile waits for the
// file's. The run ends half-way: every result is then in the history or
// still in the file (the file whole), none twice, and the next start adds
// the rest, the one checked meanwhile last.
TEST_F(JournalHistory, ALargePendingFileIsTakenInByStepsAndAnEndBetweenThemLosesNothing) {
  constexpr int kPending = 3000;
  store({numbered(0)});
  std::vector<PendingResult> results;
  for (int n = 1; n <= kPending; ++n) results.push_back({newResultId(), numbered(n)});
  writePending(results);
  const std::string pending = test::readAll(pendingPath());
  {
    PracticeJournal journal(files, folder(), kBusyTimeoutMs);
    EXPECT_EQ(journal.open(PracticeJournal::TakeIn::InSteps), QString());
    ASSERT_TRUE(journal.takingIn());
    int steps = 0;
    while (journal.records().size() < 100) {
      EXPECT_EQ(journal.takeInSome(std::chrono::milliseconds(1)), QString());
      ASSERT_TRUE(journal.takingIn());
      ++steps;
    }
    EXPECT_GT(steps, 1);
    EXPECT_EQ(journal.add(numbered(kPending + 1)), QString());
    EXPECT_EQ(journal.heldCount(), 1u);
    const JournalClose closed = journal.close();
    EXPECT_TRUE(closed.kept) << closed.message.toStdString();
  }
  const int stored = query(QStringLiteral("SELECT count(*) FROM sessions")).toInt();
  EXPECT_GT(stored, 1);
  EXPECT_LT(stored, kPending + 1);
  EXPECT_EQ(query(QStringLiteral("SELECT count(*) FROM taken_results")).toInt(), stored - 1);
  const PendingRead left = readPendingFile(pendingPath());
  ASSERT_TRUE(left.status.ok());
  std::vector<PendingResult> expected = results;
  expected.push_back({left.pending.results.back().id, numbered(kPending + 1)});
  EXPECT_EQ(left.pending.results, expected);

  PracticeJournal next(files, folder(), kBusyTimeoutMs);
  const QString message = next.open();
  EXPECT_TRUE(message.contains(QString::number(kPending + 2 - stored))) << message.toStdString();
  std::vector<PracticeRecord> all = {numbered(0)};
  for (int n = 1; n <= kPending + 1; ++n) all.push_back(numbered(n));
  EXPECT_EQ(next.records(), all);
  EXPECT_EQ(query(QStringLiteral("SELECT count(DISTINCT result_id) FROM taken_results")).toInt(),
            kPending + 1);
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(pendingPath())));
}

// A result checked while the file is taken in is stored after it, and what
// is shown then is what the records give.
TEST_F(JournalHistory, AResultCheckedDuringTheTakeInFollowsTheFilesResults) {
  store({numbered(0)});
  std::vector<PendingResult> results;
  for (int n = 1; n <= 500; ++n) results.push_back({newResultId(), numbered(n)});
  writePending(results);
  PracticeJournal journal(files, folder(), kBusyTimeoutMs);
  journal.open(PracticeJournal::TakeIn::InSteps);
  while (journal.records().size() < 50) journal.takeInSome(std::chrono::milliseconds(1));
  PracticeRecord meanwhile = test::exercise(7, 50, 9);
  meanwhile.characters = {{'Q', 10, 9}};
  EXPECT_EQ(journal.add(meanwhile), QString());
  QString message;
  while (journal.takingIn()) message = journal.takeInSome(std::chrono::milliseconds(1));
  EXPECT_TRUE(message.contains(QStringLiteral("500 risultati"))) << message.toStdString();
  EXPECT_EQ(journal.heldCount(), 0u);
  std::vector<PracticeRecord> all = {numbered(0)};
  for (const PendingResult& r : results) all.push_back(r.record);
  all.push_back(meanwhile);
  EXPECT_EQ(journal.records(), all);
  HistoryDatabase check(history(), kBusyTimeoutMs);
  EXPECT_EQ(check.load().records, all);
  const ProgressSeries whole = progressSeries(all);
  EXPECT_EQ(journal.series().errorPercent, whole.errorPercent);
  EXPECT_EQ(journal.recentRates(), recentErrorRates(all));
  ConditionErrors conditions;
  for (const PracticeRecord& r : all) conditions.add(r);
  EXPECT_EQ(journal.conditionRates(), conditions.rates());
}

// Removing the last exercise and one chosen among the others: the proposal
// and the weakest characters follow, and the history holds what the
// journal shows.
TEST_F(JournalHistory, ARemovedExerciseLeavesTheProgressAsIfItNeverHappened) {
  PracticeRecord first = test::exercise(6, 50, 1);
  PracticeRecord second = test::exercise(6, 50, 2);
  PracticeRecord failed = test::exercise(6, 50, 20);
  failed.characters = {{'Q', 10, 8}, {'K', 10, 2}};
  store({first, second});
  PracticeJournal journal(files, folder(), kBusyTimeoutMs);
  EXPECT_EQ(journal.open(), QString());
  EXPECT_EQ(journal.proposal(), 7);
  EXPECT_EQ(journal.add(failed), QString());
  EXPECT_EQ(journal.proposal(), std::nullopt);
  EXPECT_EQ(weakestCharacters(journal.recentRates(), 10).front().character, 'Q');

  EXPECT_EQ(journal.remove(2), QString());
  EXPECT_EQ(journal.records(), (std::vector{first, second}));
  EXPECT_EQ(journal.proposal(), 7);
  EXPECT_EQ(journal.recentRates(), recentErrorRates(journal.records()));
  EXPECT_TRUE(weakestCharacters(journal.recentRates(), 10).empty());

  EXPECT_EQ(journal.remove(0), QString());
  EXPECT_EQ(journal.records(), std::vector{second});
  EXPECT_EQ(journal.proposal(), std::nullopt);  // one lesson-6 exercise is not two
  EXPECT_EQ(journal.series().errorPercent.size(), 1u);
  HistoryDatabase check(history(), kBusyTimeoutMs);
  EXPECT_EQ(check.load().records, journal.records());
  EXPECT_EQ(query(QStringLiteral("SELECT count(*) FROM session_characters")).toInt(), 0);
}

// The removal is one transaction: a failure injected between its steps
// leaves the history as it was; done, a result that came from a pending
// file does not come back with the file.
TEST_F(JournalHistory, ARemovalIsWholeOrNothingAndTheFileDoesNotBringItBack) {
  ASSERT_TRUE(QDir().mkpath(folder()));
  PracticeRecord taken = numbered(1);
  taken.characters = {{'K', 10, 1}};
  {
    HistoryDatabase db(history(), kBusyTimeoutMs);
    ASSERT_TRUE(db.save(numbered(0)).ok());
    ASSERT_TRUE(db.save(std::vector<PendingResult>{{"dal-file", taken}}).ok());
  }
  writePending({{"dal-file", taken}});
  {
    test::SqlProbe probe(history());
    ASSERT_TRUE(probe.exec(QStringLiteral(
        "CREATE TRIGGER guasto BEFORE DELETE ON sessions BEGIN SELECT RAISE(ABORT, 'guasto'); "
        "END")));
  }
  const std::string before = test::readAll(history().toStdString());
  {
    PracticeJournal journal(files, folder(), kBusyTimeoutMs);
    journal.open();  // the file's result was taken before: passed over
    ASSERT_EQ(journal.records().size(), 2u);
    const QString message = journal.remove(1);
    EXPECT_TRUE(message.contains(QStringLiteral("resta nella storia"))) << message.toStdString();
    EXPECT_EQ(journal.records().size(), 2u);
  }
  EXPECT_EQ(test::readAll(history().toStdString()), before);
  EXPECT_EQ(query(QStringLiteral("SELECT count(*) FROM removed_results")).toInt(), 0);

  test::SqlProbe(history()).exec(QStringLiteral("DROP TRIGGER guasto"));
  {
    PracticeJournal journal(files, folder(), kBusyTimeoutMs);
    journal.open();
    EXPECT_EQ(journal.remove(1), QString());
  }
  writePending({{"dal-file", taken}});  // the file again, as a run that ended early left it
  PracticeJournal again(files, folder(), kBusyTimeoutMs);
  EXPECT_EQ(again.open(), QString());
  EXPECT_EQ(again.records(), std::vector{numbered(0)});
  EXPECT_EQ(query(QStringLiteral("SELECT count(*) FROM session_characters")).toInt(), 2);
}

// A key's fingerprint is kept with its result and known at the next start.
TEST_F(JournalHistory, AKeyCheckedBeforeIsKnownAgain) {
  store({numbered(0)});
  PracticeRecord keyed = numbered(1);
  keyed.keyDigest = "00112233aabbccdd";
  {
    PracticeJournal journal(files, folder(), kBusyTimeoutMs);
    journal.open();
    EXPECT_EQ(journal.checkedWithKey(keyed.keyDigest), std::nullopt);
    journal.add(keyed);
    journal.add(numbered(2));
  }
  PracticeJournal journal(files, folder(), kBusyTimeoutMs);
  journal.open();
  EXPECT_EQ(journal.checkedWithKey(keyed.keyDigest), 1u);
  EXPECT_EQ(journal.checkedWithKey("ffffffffffffffff"), std::nullopt);
  EXPECT_EQ(journal.checkedWithKey(""), std::nullopt);  // the window's own exercises
}

}  // namespace
}  // namespace tikora
