#pragma once

#include <QString>
#include <cstdint>
#include <span>
#include <vector>

#include "history_status.h"
#include "pending_results.h"
#include "practice_record.h"
#include "recognition_drill.h"
#include "sending_record.h"

namespace tikora {

struct HistoryLoad {
  HistoryStatus status;
  std::vector<PracticeRecord> records;  // oldest first; empty unless the status is ok
  std::vector<std::int64_t> ids;        // each record's id in the history
};

// The learner's history of checked exercises, in an SQLite database file
// (Qt SQL). The file is created and brought to the latest layout when first
// used. Every failure comes back as a status: nothing is thrown, a damaged
// file is never overwritten, and a record that could not be saved stays with
// the caller, who may save it again later.
class HistoryDatabase {
 public:
  // How long to wait for another program that holds the database.
  static constexpr int kDefaultBusyTimeoutMs = 2000;

  explicit HistoryDatabase(const QString& path, int busyTimeoutMs = kDefaultBusyTimeoutMs);
  ~HistoryDatabase();
  HistoryDatabase(const HistoryDatabase&) = delete;
  HistoryDatabase& operator=(const HistoryDatabase&) = delete;

  // The program's folder in the user's data folder (which may not exist
  // yet), empty when there is no such folder; the history file in it.
  static QString standardFolder();
  static QString fileIn(const QString& folder);

  // Opens the file and migrates it to the latest layout, in one transaction.
  // Saving and loading do this first when it has not succeeded yet.
  HistoryStatus open();
  // Stores one record and its character counts, all or nothing.
  HistoryStatus save(const PracticeRecord& record);
  // Stores finished recognition drills as save() stores results: in one
  // transaction, all or nothing, passing over a drill whose id the history
  // already took. The characters are stored as written (signs.h): <AR>.
  HistoryStatus saveDrills(std::span<const PendingDrill> drills, std::size_t* added = nullptr);
  // Stores the results in one transaction, oldest first, all or nothing. A
  // result with an id is stored with it, and passed over when the history
  // already took that id (also when the learner removed it since). `added`
  // (if given) counts the results stored; `ids` (if given) has the history's
  // id of each result, 0 for one passed over.
  HistoryStatus save(std::span<const PendingResult> results, std::size_t* added = nullptr,
                     std::vector<std::int64_t>* ids = nullptr);
  // Removes the exercise of this id (load's ids) and its character counts,
  // in one transaction: the history is the one before or the one after,
  // whatever happens meanwhile. An id the history has not is no failure.
  HistoryStatus remove(std::int64_t id);
  // Stores scored sendings in one transaction, oldest first, all or nothing.
  HistoryStatus saveSendings(const std::vector<SendingRecord>& sendings);
  HistoryLoad load();
  // Every stored sending, oldest first.
  HistoryStatus loadSendings(std::vector<SendingRecord>& sendings);

 private:
  QString connection_;
  bool ready_ = false;
};

}  // namespace tikora
