#pragma once

#include <QString>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "condition_errors.h"
#include "file_store.h"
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
class PendingTakeIn;

class PracticeJournal {
 public:
  // When open() takes in the results an earlier run left pending: before it
  // returns, or a step at a time through takeInSome().
  enum class TakeIn { AtOnce, InSteps };

  // The pending file is written through `store`.
  PracticeJournal(FileStore& store, const QString& folder,
                  int busyTimeoutMs = HistoryDatabase::kDefaultBusyTimeoutMs);
  ~PracticeJournal();
  PracticeJournal(const PracticeJournal&) = delete;
  PracticeJournal& operator=(const PracticeJournal&) = delete;

  QString historyPath() const;
  QString pendingPath() const;

  // Reads the history, and adds to it (once) the results that an earlier
  // run left pending: a pending file with a line that makes no sense is
  // named with that line and left as it is, and nothing of it is added. A
  // folder that cannot be used is reported, and nothing is opened in its
  // place.
  QString open(TakeIn when = TakeIn::AtOnce);
  // Whether the pending file is still being taken in.
  bool takingIn() const { return takeIn_ != nullptr; }
  // Takes in some more of the pending file, for about `budget`; what the
  // learner must know once it is over (empty while it goes on). Results
  // checked meanwhile are held, and stored after the file's.
  QString takeInSome(std::chrono::milliseconds budget);
  // Keeps a newly checked exercise: stored with the held results before it,
  // or held with them.
  QString add(const PracticeRecord& record);
  // The newest exercise checked against the answer key of this fingerprint
  // (PracticeRecord::keyDigest), as an index into records().
  std::optional<std::size_t> checkedWithKey(const std::string& keyDigest) const;
  // Takes records()[index] out of the journal and the history (in one
  // transaction), and the progress with it; a message when the history
  // could not let it go, and then nothing changes.
  QString remove(std::size_t index);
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
  // Everything shown computed again from the records.
  void refollow();
  void rebuild(std::vector<PracticeRecord> stored, std::vector<std::int64_t> ids);
  // Records newly stored, placed after the stored ones and before the held.
  void insertStored(std::vector<PracticeRecord> records, const std::vector<std::int64_t>& ids);
  bool load(QString& message);
  QString startTakeIn();
  QString endTakeIn();
  QString holdRestOfTakeIn(const HistoryStatus& status);
  QString storeHeld();
  // Takes the stored results and drills out of the pending file, leaving
  // any others.
  void dropFromPending(const PendingSet& stored);
  HistoryStatus keepPending();
  JournalClose closeOnce();
  JournalClose closeExercises();
  QString storeSendings();

  FileStore& store_;
  QString folder_;
  int busyTimeoutMs_;
  QString folderProblem_;
  std::unique_ptr<HistoryDatabase> database_;  // none while the folder cannot be used
  std::unique_ptr<PendingTakeIn> takeIn_;      // while the pending file is taken in
  bool loaded_ = false;
  bool pendingHeld_ = false;        // the pending file's results are among the held
  bool followLater_ = false;        // what is shown lags the records until the take-in ends
  bool pendingUnreadable_ = false;  // a pending file is there that cannot be read
  std::optional<JournalClose> closed_;
  std::vector<PracticeRecord> records_;  // the stored ones, then the held
  std::vector<std::int64_t> storedIds_;  // the stored ones' ids in the history
  std::vector<PendingResult> held_;
  std::vector<SendingRecord> sendings_;
  std::vector<SendingRecord> heldSendings_;
  std::vector<PendingDrill> heldDrills_;
  ProgressSeries series_;
  RecentErrors recent_;
  ConditionErrors conditions_;
};

}  // namespace tikora
