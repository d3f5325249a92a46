// The journal without a window: held results, their retry, the pending file
// merged once, a data folder that cannot be used, and the progress kept up
// to date one exercise at a time.
#include "practice_journal.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <functional>

#include "files.h"
#include "lesson_proposal.h"
#include "posix_file_store.h"
#include "records.h"
#include "small_disk.h"
#include "sql_probe.h"
#include "temp_dir.h"

namespace tikora {
namespace {

constexpr int kBusyTimeoutMs = 50;

PracticeRecord numbered(int n) {
  PracticeRecord r = test::exercise(5, 50, n % 7);
  r.dateTimeUtc = "2026-12-17T03:" + std::to_string(10 + n) + ":00Z";
  r.characters = {{'K', 10, n % 3}, {'M', 10, 0}};
  return r;
}

RecognitionSession drill(int n) {
  return {"2026-12-17T05:" + std::to_string(10 + n) + ":00Z",
          "KM\x10",
          {{'K', 'K', 300.5 + n}, {'\x10', '+', 900}, {'M', 'E', 400}},
          "M"};
}

class Journal : public testing::Test {
 protected:
  QString folder() const { return QString::fromStdString((dir.path() / "dati").string()); }
  QString history() const { return HistoryDatabase::fileIn(folder()); }
  int storedCount(const char* table = "sessions") {
    test::SqlProbe probe(history());
    return probe.value(QStringLiteral("SELECT count(*) FROM ") + QLatin1String(table)).toInt();
  }
  void store(int count) {
    ASSERT_TRUE(QDir().mkpath(folder()));
    HistoryDatabase db(history(), kBusyTimeoutMs);
    for (int n = 0; n < count; ++n) ASSERT_TRUE(db.save(numbered(n)).ok());
  }

  test::TempWorkingDir dir;
  PosixFileStore files;
};

// A history held by another program: the result (and a recognition drill)
// is held and shown, stored with the next one once the history is free, in
// order.
TEST_F(Journal, HeldResultsAreStoredWithTheNextOnceTheHistoryIsFree) {
  store(1);
  PracticeJournal journal(files, folder(), kBusyTimeoutMs);
  EXPECT_EQ(journal.open(), QString());
  {
    test::SqlProbe other(history());
    ASSERT_TRUE(other.exec(QStringLiteral("BEGIN EXCLUSIVE")));
    const QString message = journal.add(numbered(1));
    EXPECT_TRUE(message.contains(QStringLiteral("in uso"))) << message.toStdString();
    EXPECT_TRUE(message.contains(history())) << message.toStdString();
    EXPECT_EQ(journal.heldCount(), 1u);
    EXPECT_EQ(journal.records().size(), 2u);
    EXPECT_TRUE(journal.addRecognition(drill(0)).contains(QStringLiteral("in uso")));
    EXPECT_EQ(journal.heldDrillCount(), 1u);
  }
  EXPECT_EQ(journal.add(numbered(2)), QString());
  EXPECT_EQ(journal.heldCount(), 0u);
  EXPECT_EQ(journal.heldDrillCount(), 0u);
  EXPECT_EQ(storedCount("recognition_sessions"), 1);
  HistoryDatabase check(history(), kBusyTimeoutMs);
  EXPECT_EQ(check.load().records, (std::vector{numbered(0), numbered(1), numbered(2)}));
  EXPECT_EQ(journal.records(), check.load().records);
}

SendingRecord sending(int n) {
  SendingRecord s;
  s.dateTimeUtc = "2026-12-17T04:" + std::to_string(10 + n) + ":00Z";
  s.target = "KM5";
  s.decoded = n % 2 ? "KM5" : "KM";
  s.counts = {3, n % 2 ? 3 : 2, 0, n % 2 ? 0 : 1, 0, 1, n % 2};
  s.figures.wpm = 10 + n;
  return s;
}

// A sending the history cannot take while another program holds it is held
// and named, stored with the next one once the history is free; one still
// held at the end of the run is named in the close's answer, not dropped
// without a word.
TEST_F(Journal, SendingsAreHeldUntilTheHistoryTakesThemAndNeverLostSilently) {
  store(1);
  {
    PracticeJournal journal(files, folder(), kBusyTimeoutMs);
    EXPECT_EQ(journal.open(), QString());
    {
      test::SqlProbe other(history());
      ASSERT_TRUE(other.exec(QStringLiteral("BEGIN EXCLUSIVE")));
      const QString message = journal.addSending(sending(0));
      EXPECT_TRUE(message.contains(QStringLiteral("in uso"))) << message.toStdString();
      EXPECT_EQ(journal.heldSendingCount(), 1u);
    }
    EXPECT_EQ(journal.addSending(sending(1)), QString());
    EXPECT_EQ(journal.heldSendingCount(), 0u);
    EXPECT_TRUE(journal.close().kept);
  }
  PracticeJournal reopened(files, folder(), kBusyTimeoutMs);
  EXPECT_EQ(reopened.open(), QString());
  EXPECT_EQ(reopened.sendings(), (std::vector{sending(0), sending(1)}));

  test::SqlProbe other(history());
  ASSERT_TRUE(other.exec(QStringLiteral("BEGIN EXCLUSIVE")));
  EXPECT_NE(reopened.addSending(sending(2)), QString());
  EXPECT_EQ(reopened.sendings().size(), 3u);  // shown though not stored
  const JournalClose closed = reopened.close();
  EXPECT_FALSE(closed.kept);
  EXPECT_TRUE(closed.message.contains(QStringLiteral("Trasmissioni")))
      << closed.message.toStdString();
}

// Still held when the run ends: kept in the pending file, which the next
// start adds to the history once; a second start adds nothing. A
// recognition drill is kept with them, its answers stored as written (<AR>).
TEST_F(Journal, PendingResultsAreAddedOnceAtTheNextStart) {
  store(1);
  {
    test::SqlProbe other(history());
    ASSERT_TRUE(other.exec(QStringLiteral("BEGIN EXCLUSIVE")));
    PracticeJournal journal(files, folder(), kBusyTimeoutMs);
    EXPECT_FALSE(journal.open().isEmpty());  // the history could not be read
    journal.add(numbered(1));
    journal.addRecognition(drill(2));
    journal.add(numbered(2));
    const JournalClose closed = journal.close();
    EXPECT_TRUE(closed.kept);
    EXPECT_TRUE(closed.message.contains(journal.pendingPath())) << closed.message.toStdString();
    EXPECT_TRUE(closed.message.contains(QStringLiteral("3 risultati")))
        << closed.message.toStdString();
    EXPECT_TRUE(QFileInfo::exists(journal.pendingPath()));
  }
  const std::string pending = test::readAll((dir.path() / "dati/risultati-in-attesa.txt"));
  {
    PracticeJournal journal(files, folder(), kBusyTimeoutMs);
    const QString message = journal.open();
    EXPECT_TRUE(message.contains(QStringLiteral("Aggiunti alla storia 3 risultati")))
        << message.toStdString();
    EXPECT_FALSE(QFileInfo::exists(journal.pendingPath()));
    EXPECT_EQ(journal.records(), (std::vector{numbered(0), numbered(1), numbered(2)}));
  }
  EXPECT_EQ(storedCount(), 3);
  EXPECT_EQ(storedCount("recognition_sessions"), 1);
  {
    test::SqlProbe probe(history());
    const QString newest = QStringLiteral(
        "(SELECT id FROM recognition_sessions WHERE date_utc = '2026-12-17T05:12:00Z')");
    EXPECT_EQ(probe.value("SELECT characters FROM recognition_sessions WHERE id = " + newest),
              QStringLiteral("KM<AR>"));
    EXPECT_EQ(probe.value("SELECT group_concat(sent || '=' || typed || '@' || ms, ' ') FROM "
                          "(SELECT * FROM recognition_answers WHERE session_id = " +
                          newest + " ORDER BY position)"),
              QStringLiteral("K=K@302.5 <AR>=+@900.0 M=E@400.0"));
  }

  // A run ended between adding them and removing the file: the same file
  // again adds nothing.
  test::writeFile(dir.path() / "dati/risultati-in-attesa.txt", pending);
  PracticeJournal again(files, folder(), kBusyTimeoutMs);
  EXPECT_EQ(again.open(), QString());
  EXPECT_EQ(storedCount(), 3);
  EXPECT_EQ(storedCount("recognition_sessions"), 1);
  EXPECT_FALSE(QFileInfo::exists(again.pendingPath()));
}

// Runs that share the pending file while the history is busy: a run that
// stores what it took from the file leaves the results another run added
// since, and a close asked again after a new result keeps that one too.
TEST_F(Journal, APendingFileSharedByRunsLosesNoResult) {
  store(1);
  {
    test::SqlProbe other(history());
    ASSERT_TRUE(other.exec(QStringLiteral("BEGIN EXCLUSIVE")));
    {
      PracticeJournal first(files, folder(), kBusyTimeoutMs);
      first.open();
      first.add(numbered(1));
      ASSERT_TRUE(first.close().kept);
    }
    PracticeJournal a(files, folder(), kBusyTimeoutMs);
    a.open();  // takes result 1 from the file, still held
    {
      PracticeJournal b(files, folder(), kBusyTimeoutMs);
      b.open();
      b.add(numbered(2));
      ASSERT_TRUE(b.close().kept);  // the learner cancels the close...
      b.add(numbered(3));           // ...checks one more...
      ASSERT_TRUE(b.close().kept);  // ...and closes again
    }
    other.exec(QStringLiteral("ROLLBACK"));
    EXPECT_EQ(a.add(numbered(4)), QString());  // stores 1 and 4
  }
  EXPECT_EQ(storedCount(), 3);
  PracticeJournal next(files, folder(), kBusyTimeoutMs);
  next.open();
  EXPECT_EQ(storedCount(), 5);
  EXPECT_FALSE(QFileInfo::exists(next.pendingPath()));
}

// A damaged or newer history is never promised a later save: the message
// names the file and what to do, and the results go to the pending file.
TEST_F(Journal, AHistoryThatCannotBeWrittenNamesTheFileAndKeepsTheResults) {
  struct Case {
    const char* name;
    std::function<void(const QString&)> spoil;
    const char* says;
  };
  const Case cases[] = {
      {"damaged",
       [](const QString& p) { test::writeFile(p.toStdString(), std::string(4096, 'x')); },
       "danneggiato"},
      {"newer",
       [](const QString& p) {
         test::SqlProbe probe(p);
         probe.exec(QStringLiteral("PRAGMA user_version = 99"));
       },
       "versione più recente"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QDir(folder()).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(folder()));
    c.spoil(history());
    const std::string before = test::readAll(history().toStdString());
    PracticeJournal journal(files, folder(), kBusyTimeoutMs);
    EXPECT_TRUE(journal.open().contains(QString::fromUtf8(c.says)));
    const QString message = journal.add(numbered(1));
    EXPECT_TRUE(message.contains(history())) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("sposta"))) << message.toStdString();
    EXPECT_FALSE(message.contains(QStringLiteral("prossima verifica"))) << message.toStdString();
    EXPECT_TRUE(journal.close().kept);
    EXPECT_EQ(test::readAll(history().toStdString()), before);
    // Once the learner has moved the file away, the next start adds them.
    ASSERT_TRUE(QFile::rename(history(), history() + QStringLiteral(".vecchio")));
    PracticeJournal next(files, folder(), kBusyTimeoutMs);
    next.open();
    EXPECT_EQ(next.records(), std::vector{numbered(1)});
  }
}

struct FolderCase {
  const char* name;
  std::function<bool(const std::filesystem::path& folder, std::string& skip)> spoil;
  const char* says;
};

class UnusableFolder : public Journal, public testing::WithParamInterface<FolderCase> {};

// No temporary or in-memory history in its place: the results are held, the
// folder is named, and the end of the run says they cannot be kept.
TEST_P(UnusableFolder, IsReportedAndNothingIsStoredElsewhere) {
  std::string skip;
  if (!GetParam().spoil(dir.path() / "dati", skip)) GTEST_SKIP() << skip;
  PracticeJournal journal(files, folder(), kBusyTimeoutMs);
  const QString message = journal.open();
  EXPECT_TRUE(message.contains(folder())) << message.toStdString();
  EXPECT_TRUE(message.contains(QString::fromUtf8(GetParam().says))) << message.toStdString();
  EXPECT_TRUE(message.contains(QStringLiteral("CSV"))) << message.toStdString();
  EXPECT_FALSE(journal.folderUsable());
  EXPECT_FALSE(journal.add(numbered(1)).isEmpty());
  EXPECT_FALSE(journal.add(numbered(2)).isEmpty());
  EXPECT_EQ(journal.heldCount(), 2u);
  EXPECT_EQ(journal.series().errorPercent.size(), 2u);
  const JournalClose closed = journal.close();
  EXPECT_FALSE(closed.kept);
  EXPECT_TRUE(closed.message.contains(QStringLiteral("2 risultati")))
      << closed.message.toStdString();
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "storia.sqlite"));
  EXPECT_FALSE(QFileInfo::exists(history()));
}

INSTANTIATE_TEST_SUITE_P(
    Table, UnusableFolder,
    testing::Values(FolderCase{"a_file",
                               [](const std::filesystem::path& f, std::string&) {
                                 test::writeFile(f, "non una cartella");
                                 return true;
                               },
                               "è un file"},
                    FolderCase{"a_dangling_link",
                               [](const std::filesystem::path& f, std::string&) {
                                 std::filesystem::create_symlink(f.parent_path() / "sparita", f);
                                 return true;
                               },
                               "collegamento"},
                    FolderCase{"a_link_to_a_file",
                               [](const std::filesystem::path& f, std::string&) {
                                 test::writeFile(f.parent_path() / "file", "");
                                 std::filesystem::create_symlink(f.parent_path() / "file", f);
                                 return true;
                               },
                               "è un file"},
                    FolderCase{"read_only",
                               [](const std::filesystem::path& f, std::string& skip) {
                                 // A read-only disk: permissions alone do not hold an
                                 // administrator back.
                                 static test::SmallDisk disk(1 << 20);
                                 if (!disk.mounted()) return skip = disk.reason(), false;
                                 std::filesystem::create_symlink(disk.path(), f);
                                 if (::mount("tmpfs", disk.path().c_str(), "tmpfs",
                                             MS_REMOUNT | MS_RDONLY, "size=1m") != 0) {
                                   return skip = "cannot remount read-only", false;
                                 }
                                 return true;
                               },
                               "non permette di scrivere"}),
    [](const testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.name); });

// Each result added brings the series and the recent rates up to date as
// a whole new computation over the records would.
TEST_F(Journal, ProgressIsKeptUpToDateOneExerciseAtATime) {
  store(25);
  PracticeJournal journal(files, folder(), kBusyTimeoutMs);
  EXPECT_EQ(journal.open(), QString());
  ASSERT_EQ(journal.records().size(), 25u);
  for (int n = 25; n < 40; ++n) {
    PracticeRecord r = numbered(n);
    r.settings.characters.kochLesson = n < 37 ? 5 : 6;
    r.counts.substituted = 0;
    r.characters.push_back({static_cast<char>('N' + n % 10), 4, n % 2});
    EXPECT_EQ(journal.add(r), QString());
  }
  const ProgressSeries whole = progressSeries(journal.records());
  EXPECT_EQ(journal.series().errorPercent, whole.errorPercent);
  EXPECT_EQ(journal.series().effectiveCpm, whole.effectiveCpm);
  EXPECT_EQ(journal.recentRates(), recentErrorRates(journal.records()));
  EXPECT_EQ(journal.proposal(), proposedLesson(journal.records()));
  EXPECT_EQ(journal.proposal(), 7);
  HistoryDatabase check(history(), kBusyTimeoutMs);
  EXPECT_EQ(check.load().records, journal.records());
}

}  // namespace
}  // namespace tikora
