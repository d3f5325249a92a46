#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "history_database.h"
#include "pending_reader.h"

namespace tikora {

// Takes the pending file into the history a step at a time, each step
// within a time budget, so that the window keeps answering however large
// the file is. First every line is read and checked (a refused line leaves
// the history and the file as they were); then the results, and the drills
// after them, are stored in transactions of a few each, every one with its
// id, so that a run that ends between two steps loses nothing and adds
// nothing twice: what was stored is passed over next time, and the file is
// left whole until everything is in the history.
class PendingTakeIn {
 public:
  // `text`: the file's bytes as read.
  PendingTakeIn(HistoryDatabase& database, std::string text);
  PendingTakeIn(const PendingTakeIn&) = delete;
  PendingTakeIn& operator=(const PendingTakeIn&) = delete;

  // The results a step stored, with their ids in the history.
  struct Stored {
    std::vector<PracticeRecord> records;
    std::vector<std::int64_t> ids;
  };
  // One step of about `budget`; the status of a step that failed.
  HistoryStatus step(std::chrono::milliseconds budget, Stored& stored);
  bool finished() const { return stage_ == Stage::Done; }
  // Once finished: the refused line (0 when none) and why.
  std::size_t refusedLine() const { return reader_->refusedLine(); }
  const std::string& problem() const { return reader_->problem(); }
  // The results and drills stored so far.
  std::size_t added() const { return added_; }
  // What is still to store once every line is read; the file's whole text
  // and what it holds.
  PendingSet remaining() const;
  const std::string& text() const { return reader_->text(); }
  const PendingSet& all() const { return reader_->pending(); }

 private:
  enum class Stage { Reading, Results, Drills, Done };
  using Clock = std::chrono::steady_clock;
  // Stores the next batch in one transaction.
  HistoryStatus storeResults(Stored& stored);
  HistoryStatus storeDrills();
  // The next batch's size, after `items` took `took`.
  void fit(Clock::duration took, std::size_t items, Clock::duration budget);

  HistoryDatabase& database_;
  std::unique_ptr<PendingReader> reader_;
  Stage stage_ = Stage::Reading;
  std::size_t next_ = 0;      // the first result (or drill) not yet stored
  std::size_t batch_ = 16;    // items in the next transaction
  Clock::duration budget_{};  // of the step under way
  std::size_t added_ = 0;
};

}  // namespace tikora
