// The practice window with a long history (50,000 checked exercises): how
// long the journal takes to open, the window to show, and a check to
// block the window (compare, store, progress brought up to date); and a
// pending file of 100,000 results taken in, with the longest step the
// window waits for.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "history_database.h"
#include "pending_file.h"
#include "posix_file_store.h"
#include "practice_journal.h"
#include "practice_program_services.h"
#include "practice_window.h"

namespace tikora {
namespace {

// Size of the history that the journal, window and check benchmarks share.
constexpr int kExercises = 50000;
// One file store at namespace scope, used by every benchmark here.
PosixFileStore files;

// Exercise `n` of Koch lesson 10: 50 characters of `characters`, evenly,
// with `errorsOfK` errors, all on K.
PracticeRecord exercise(int n, const std::string& characters, int errorsOfK) {
  PracticeRecord r;
  r.dateTimeUtc = "2026-12-17T03:00:00Z";
  // The speed field cycles through 60 to 79 as n%20 runs over 0 to 19.
  r.settings = {{CharacterSetKind::Koch, 10, {}}, 100, 60.0 + n % 20, 10, 700, 5};
  // Errors cycle through 0 to 5 with n%6, so n = 7 gives 49 right and 1 wrong, and an errorRate of
  // 1/50 = 0.02.
  r.counts = {50, 50 - n % 6, n % 6, 0, 0, 10, 7};
  r.errorRate = (n % 6) / 50.0;
  // Integer division spreads the 50 characters: ten characters give 5 each, while "KMURE" gives 10
  // each.
  const auto each = static_cast<std::int64_t>(50 / characters.size());
  for (char c : characters) r.characters.push_back({c, each, c == 'K' ? errorsOfK : 0});
  return r;
}

// A history of `count` exercises of Koch lesson 10, made once per run.
const QString& longHistory(int count) {
  // Static, so the folder outlives every benchmark. The lambda runs only once, so the count of the
  // first call fixes the history for all later callers.
  static QTemporaryDir dir;
  static const QString folder = [&] {
    const QString path = dir.filePath(QStringLiteral("dati"));
    QDir().mkpath(path);
    HistoryDatabase db(HistoryDatabase::fileIn(path));
    std::vector<PendingResult> results;
    for (int n = 0; n < count; ++n) {
      results.push_back({{}, exercise(n, "KMURESNAPT", n % 2)});
    }
    if (!db.save(results).ok()) qFatal("cannot make the history");
    return path;
  }();
  return folder;
}

void JournalOpen(benchmark::State& state) {
  const QString& folder = longHistory(kExercises);
  for (auto _ : state) {
    // Each iteration opens the journal afresh from the files on disk.
    PracticeJournal journal(files, folder);
    journal.open();
    benchmark::DoNotOptimize(journal.records().size());
  }
}
BENCHMARK(JournalOpen)->Unit(benchmark::kMillisecond);

void WindowShows(benchmark::State& state) {
  const QString& folder = longHistory(kExercises);
  for (auto _ : state) {
    PracticeProgramServices services(folder);
    PracticeWindow window(services.services(), 1);
    window.show();
    // Handles the events that show() queued, so they fall inside the timing.
    QCoreApplication::processEvents();
    state.PauseTiming();
    // Closing is paused so that it stays out of the measurement.
    window.close();
    state.ResumeTiming();
  }
}
BENCHMARK(WindowShows)->Unit(benchmark::kMillisecond);

void CheckWithLongHistory(benchmark::State& state) {
  const QString& folder = longHistory(kExercises);
  PracticeProgramServices services(folder);
  PracticeWindow window(services.services(), 1);
  window.show();
  QCoreApplication::processEvents();
  // The controls are found by object name; the window must keep these names for the benchmark to
  // work.
  auto* start = window.findChild<QPushButton*>(QStringLiteral("inizia"));
  auto* check = window.findChild<QPushButton*>(QStringLiteral("verifica"));
  auto* copy = window.findChild<QPlainTextEdit*>(QStringLiteral("copia"));
  for (auto _ : state) {
    state.PauseTiming();
    start->click();
    // The copy, the first 40 characters of what was sent, is set while timing is paused, so only
    // the check is measured.
    copy->setPlainText(QString::fromStdString(window.sentText()).left(40));
    QCoreApplication::processEvents();
    state.ResumeTiming();
    check->click();
    // The check's queued work runs here, inside the timing.
    QCoreApplication::processEvents();
  }
}
BENCHMARK(CheckWithLongHistory)->Unit(benchmark::kMillisecond);

constexpr int kPendingResults = 100000;

void PendingFileTakenIn(benchmark::State& state) {
  std::vector<PendingResult> results;
  // Built once, outside the loop; newResultId() gives each result its own id.
  for (int n = 0; n < kPendingResults; ++n) {
    results.push_back({newResultId(), exercise(n, "KMURE", n % 6)});
  }
  double longestMs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // A fresh folder each iteration, so the take-in always starts from the full pending file.
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("dati"));
    QDir().mkpath(folder);
    PracticeJournal journal(files, folder);
    if (!writePendingFile(files,
                          (folder + QStringLiteral("/risultati-in-attesa.txt")).toStdString(),
                          {results, {}})
             .ok())
      qFatal("cannot write the pending file");
    state.ResumeTiming();
    using Clock = std::chrono::steady_clock;
    Clock::time_point begun = Clock::now();
    // InSteps lets open() start the take-in, which takeInSome() then continues in slices of about
    // 30 ms.
    journal.open(PracticeJournal::TakeIn::InSteps);
    while (journal.takingIn()) {
      // Measures each gap since the previous step, so the first gap includes open(); the check
      // after the loop covers the last slice.
      longestMs = std::max(longestMs,
                           std::chrono::duration<double, std::milli>(Clock::now() - begun).count());
      begun = Clock::now();
      journal.takeInSome(std::chrono::milliseconds(30));
    }
    longestMs = std::max(longestMs,
                         std::chrono::duration<double, std::milli>(Clock::now() - begun).count());
    benchmark::DoNotOptimize(journal.records().size());
  }
  state.counters["longest_step_ms"] = longestMs;
}
// One iteration, because setting up 100,000 results is costly; longest_step_ms is the worst step
// of that run.
BENCHMARK(PendingFileTakenIn)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace tikora

int main(int argc, char** argv) {
  // Its own settings and no sound: the benchmark leaves the user's alone.
  const QTemporaryDir home;
  // The variables are set before QApplication exists so that its settings and sound land in the
  // temporary home.
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
  // The offscreen platform is used unless the caller chose a platform.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("PULSE_SERVER", QFile::encodeName(home.filePath(QStringLiteral("nessun-server"))));
  QApplication app(argc, argv);
  // Runs after QApplication has removed its own options from argv, so the benchmark library parses
  // only what is left.
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
