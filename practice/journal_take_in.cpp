// The journal's pending file: taken in at the start a step at a time, kept
// at the end with what the history could not take.
#include <unordered_set>

#include "journal_messages.h"
#include "pending_file.h"
#include "pending_take_in.h"
#include "practice_journal.h"

namespace tikora {
namespace {

// The items of `items` whose ids are not in `ids`.
template <typename Item>
std::vector<Item> without(std::vector<Item> items, const std::unordered_set<std::string>& ids) {
  std::erase_if(items, [&](const Item& item) { return ids.contains(item.id); });
  return items;
}

template <typename Item>
void addIds(std::unordered_set<std::string>& ids, const std::vector<Item>& items) {
  for (const Item& item : items) ids.insert(item.id);
}

// Gives each held item an id when it has none yet.
template <typename Item>
void giveIds(std::vector<Item>& items) {
  for (Item& item : items)
    if (item.id.empty()) item.id = newResultId();
}

}  // namespace

void PracticeJournal::dropFromPending(const PendingSet& stored) {
  // Other runs may have added their own results to the file meanwhile: only
  // the stored ones leave it. (One left by mistake would be harmless: the
  // history passes over an id it has taken.)
  const std::string path = pendingPath().toStdString();
  PendingRead there = readPendingFile(path);
  if (!there.status.ok()) return;
  std::unordered_set<std::string> ids;
  addIds(ids, stored.results);
  addIds(ids, stored.drills);
  const PendingSet rest = {without(std::move(there.pending.results), ids),
                           without(std::move(there.pending.drills), ids)};
  if (rest.empty())
    removePendingFile(path);
  else
    writePendingFile(store_, path, rest);
}

HistoryStatus PracticeJournal::keepPending() {
  const std::string path = pendingPath().toStdString();
  // Another run may have left its own results there since the start.
  PendingRead there = readPendingFile(path);
  if (!there.status.ok()) return there.status;
  giveIds(held_);
  giveIds(heldDrills_);
  std::unordered_set<std::string> ids;
  addIds(ids, held_);
  addIds(ids, heldDrills_);
  PendingSet all = {without(std::move(there.pending.results), ids),
                    without(std::move(there.pending.drills), ids)};
  all.results.insert(all.results.end(), held_.begin(), held_.end());
  all.drills.insert(all.drills.end(), heldDrills_.begin(), heldDrills_.end());
  return writePendingFile(store_, path, all);
}

QString PracticeJournal::startTakeIn() {
  std::string text;
  bool found = false;
  if (!readPendingBytes(pendingPath().toStdString(), text, found).ok()) {
    pendingUnreadable_ = true;
    return pendingUnreadableMessage(pendingPath());
  }
  if (found) takeIn_ = std::make_unique<PendingTakeIn>(*database_, std::move(text));
  return {};
}

QString PracticeJournal::takeInSome(std::chrono::milliseconds budget) {
  if (!takeIn_) return {};
  PendingTakeIn::Stored stored;
  const HistoryStatus status = takeIn_->step(budget, stored);
  if (!stored.records.empty()) insertStored(std::move(stored.records), stored.ids);
  if (!status.ok()) return holdRestOfTakeIn(status);
  return takeIn_->finished() ? endTakeIn() : QString();
}

// The history cannot take the rest now: it stays held, and in its file,
// until it can (what was stored of it is passed over then).
QString PracticeJournal::holdRestOfTakeIn(const HistoryStatus& status) {
  PendingSet rest = takeIn_->remaining();
  takeIn_.reset();
  for (const PendingResult& result : rest.results) records_.push_back(result.record);
  held_.insert(held_.begin(), rest.results.begin(), rest.results.end());
  heldDrills_.insert(heldDrills_.begin(), rest.drills.begin(), rest.drills.end());
  // The held ones checked meanwhile come after the file's.
  std::rotate(records_.begin() + static_cast<std::ptrdiff_t>(storedIds_.size()),
              records_.end() - static_cast<std::ptrdiff_t>(rest.results.size()), records_.end());
  refollow();
  pendingHeld_ = true;
  // A history unreadable from the start has said so already.
  return loaded_ ? heldMessage(status, historyPath(), pendingPath()) : QString();
}

QString PracticeJournal::endTakeIn() {
  const std::unique_ptr<PendingTakeIn> done = std::move(takeIn_);
  if (followLater_) refollow();
  QString message;
  if (done->refusedLine() != 0) {
    pendingUnreadable_ = true;
    message = pendingRefusedMessage(pendingPath(), done->refusedLine(),
                                    QString::fromStdString(done->problem()));
  } else {
    // The file as it was read leaves; one that another run changed
    // meanwhile keeps that run's results.
    const std::string path = pendingPath().toStdString();
    std::string now;
    bool found = false;
    if (readPendingBytes(path, now, found).ok() && found) {
      if (now == done->text())
        removePendingFile(path);
      else
        dropFromPending(done->all());
    }
    if (done->added() > 0) message = mergedMessage(done->added(), pendingPath());
  }
  // What was checked meanwhile waited for the file's.
  if (!held_.empty() || !heldDrills_.empty()) addLine(message, storeHeld());
  return message;
}

}  // namespace tikora
