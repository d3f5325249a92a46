/*
 * step drives the stages Reading, Results, Drills and Done, one unit of work per pass, until Done
 * or the deadline; a pass begun before the deadline runs to its end, so a step can overrun by one
 * batch. Results and drills are saved from next_ in batches of batch_, with next_ going back to 0
 * between the two kinds, and fit resizes batch_ after each batch.
 */
#include "pending_take_in.h"

#include <algorithm>
#include <span>

namespace tikora {
namespace {

// Lines read between two looks at the clock.
constexpr std::size_t kLinesAtOnce = 512;
constexpr std::size_t kSmallestBatch = 16;
constexpr std::size_t kLargestBatch = 4096;

template <typename Item>
std::span<const Item> batchOf(const std::vector<Item>& items, std::size_t from, std::size_t count) {
  // count is cut to what is left after from; next_ never passes the size, so from is in range.
  return std::span<const Item>(items).subspan(from, std::min(count, items.size() - from));
}

}  // namespace

PendingTakeIn::PendingTakeIn(HistoryDatabase& database, std::string text)
    : database_(database), reader_(std::make_unique<PendingReader>(std::move(text))) {
  if (reader_->finished()) stage_ = Stage::Done;
}

HistoryStatus PendingTakeIn::step(std::chrono::milliseconds budget, Stored& stored) {
  const Clock::time_point deadline = Clock::now() + budget;
  budget_ = budget;
  while (stage_ != Stage::Done && Clock::now() < deadline) {
    HistoryStatus status;
    switch (stage_) {
      case Stage::Reading:
        if (!reader_->readSome(kLinesAtOnce))
          stage_ = reader_->refusedLine() != 0 ? Stage::Done : Stage::Results;
        break;
      case Stage::Results:
        status = storeResults(stored);
        break;
      case Stage::Drills:
        status = storeDrills();
        break;
      case Stage::Done:
        break;
    }
    // A failed save returns before next_ moves, so the next step tries the same batch again.
    if (!status.ok()) return status;
  }
  return {};
}

// With a 20 ms budget, 16 items taking 5 ms make the next batch 32; taking 30 ms, max(8, 16) keeps
// it at 16; anywhere from 10 to 20 ms the size stays as it is.
void PendingTakeIn::fit(Clock::duration took, std::size_t items, Clock::duration budget) {
  // Each transaction's commit costs about the same however many it holds:
  // never fewer than a few at a time, more while a batch takes less than
  // half the budget.
  if (took * 2 < budget)
    batch_ = std::min(items * 2, kLargestBatch);
  else if (took > budget)
    batch_ = std::max(items / 2, kSmallestBatch);
}

HistoryStatus PendingTakeIn::storeResults(Stored& stored) {
  const std::vector<PendingResult>& results = reader_->pending().results;
  // Every result is stored: the drills start from their own index 0.
  if (next_ == results.size()) {
    stage_ = Stage::Drills;
    next_ = 0;
    return {};
  }
  const Clock::time_point begun = Clock::now();
  const std::span<const PendingResult> batch = batchOf(results, next_, batch_);
  std::size_t added = 0;
  std::vector<std::int64_t> ids;
  if (HistoryStatus status = database_.save(batch, &added, &ids); !status.ok()) return status;
  for (std::size_t k = 0; k < batch.size(); ++k) {
    if (ids[k] == 0) continue;  // taken before
    // Only results new to the history go back to the caller, each with its id there.
    stored.records.push_back(batch[k].record);
    stored.ids.push_back(ids[k]);
  }
  next_ += batch.size();
  added_ += added;
  fit(Clock::now() - begun, batch.size(), budget_);
  return {};
}

HistoryStatus PendingTakeIn::storeDrills() {
  const std::vector<PendingDrill>& drills = reader_->pending().drills;
  if (next_ == drills.size()) {
    stage_ = Stage::Done;
    return {};
  }
  const Clock::time_point begun = Clock::now();
  const std::span<const PendingDrill> batch = batchOf(drills, next_, batch_);
  std::size_t added = 0;
  if (HistoryStatus status = database_.saveDrills(batch, &added); !status.ok()) return status;
  next_ += batch.size();
  added_ += added;
  fit(Clock::now() - begun, batch.size(), budget_);
  return {};
}

PendingSet PendingTakeIn::remaining() const {
  const PendingSet& all = reader_->pending();
  if (stage_ == Stage::Results)
    return {{all.results.begin() + static_cast<std::ptrdiff_t>(next_), all.results.end()},
            all.drills};
  if (stage_ == Stage::Drills)
    return {{}, {all.drills.begin() + static_cast<std::ptrdiff_t>(next_), all.drills.end()}};
  // Reading and Done give nothing: a text not yet read is not yet known, and a finished take-in
  // has either stored everything or refused the text.
  return {};
}

}  // namespace tikora
