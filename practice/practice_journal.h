#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "condition_errors.h"
#include "history_database.h"
#include "pending_results.h"
#include "practice_record.h"
#include "progress_series.h"
#include "recent_errors.h"

namespace tikora {

// What became of the held results when the run ended.
struct JournalClose {
  bool kept = true;  // in the history or in the pending file
  QString message;   // Italian; what the learner must know, empty when nothing
};

// The learner's journal of checked exercises and recognition drills: the
// history in the data folder, the results and drills it could not take yet
// (held, and at the end of a run kept in a pending file beside it), and what the window shows of
// them, kept up to date one exercise at a time. Messages are Italian sentences for the learner,
// empty when all went well.
class PracticeJournal {
 public:
  explicit PracticeJournal(const QString& folder,
                           int busyTimeoutMs = HistoryDatabase::kDefaultBusyTimeoutMs);
  ~PracticeJournal();
  PracticeJournal(const PracticeJournal&) = delete;
  PracticeJournal& operator=(const PracticeJournal&) = delete;

  QString historyPath() const;
  QString pendingPath() const;

  // Reads the history, after adding to it (once) the results that an earlier
  // run left pending. A folder that cannot be used is reported, and nothing
  // is opened in its place.
  QString open();
  // Keeps a newly checked exercise: stored with the held results before it,
  // or held with them.
  QString add(const PracticeRecord& record);
  // Keeps a finished recognition drill as add() keeps an exercise: stored
  // with whatever is held, or held with it (and at the end of the run kept
  // in the pending file).
  QString addRecognition(const RecognitionSession& session);
  // Keeps a scored sending: stored with the sendings held before it, or held
  // with them until the history takes them (tried again with the next one
  // and at the end of the run).
  QString addSending(const SendingRecord& sending);
  // At the end of a run: the held results are tried once more, then kept in
  // the pending file. Closing again gives the same answer.
  JournalClose close();

  // Every exercise, stored then held, oldest first.
  const std::vector<PracticeRecord>& records() const { return records_; }
  std::size_t heldCount() const { return held_.size(); }
  // Every sending, stored then held, oldest first.
  const std::vector<SendingRecord>& sendings() const { return sendings_; }
  std::size_t heldSendingCount() const { return heldSendings_.size(); }
  std::size_t heldDrillCount() const { return heldDrills_.size(); }
  bool folderUsable() const { return database_ != nullptr; }
  const ProgressSeries& series() const { return series_; }
  std::vector<CharacterErrorRate> recentRates() const { return recent_.rates(); }
  // The error rate of every exercise by the band conditions it was keyed under.
  std::vector<ConditionErrorRate> conditionRates() const { return conditions_.rates(); }
  std::optional<int> proposal() const;

 private:
  void append(const PracticeRecord& record);
  // Brings what is shown up to date with the newest record.
  void follow(const PracticeRecord& record);
  void rebuild(std::vector<PracticeRecord> stored);
  bool load(QString& message);
  QString mergePending();
  QString storeHeld();
  // Takes the stored results and drills out of the pending file, leaving
  // any others.
  void dropFromPending(const PendingSet& stored);
  HistoryStatus keepPending();
  JournalClose closeOnce();
  JournalClose closeExercises();
  QString storeSendings();

  QString folder_;
  int busyTimeoutMs_;
  QString folderProblem_;
  std::unique_ptr<HistoryDatabase> database_;  // none while the folder cannot be used
  bool loaded_ = false;
  bool pendingHeld_ = false;        // the pending file's results are among the held
  bool pendingUnreadable_ = false;  // a pending file is there that cannot be read
  std::optional<JournalClose> closed_;
  std::vector<PracticeRecord> records_;
  std::vector<PendingResult> held_;
  std::vector<SendingRecord> sendings_;
  std::vector<SendingRecord> heldSendings_;
  std::vector<PendingDrill> heldDrills_;
  ProgressSeries series_;
  RecentErrors recent_;
  ConditionErrors conditions_;
};

}  // namespace tikora
