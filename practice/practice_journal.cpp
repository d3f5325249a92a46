#include "practice_journal.h"

#include <unordered_set>

#include "data_folder.h"
#include "journal_messages.h"
#include "lesson_proposal.h"
#include "pending_file.h"

namespace tikora {
namespace {

void addLine(QString& text, const QString& line) {
  if (line.isEmpty()) return;
  if (!text.isEmpty()) text += QLatin1Char(' ');
  text += line;
}

}  // namespace

PracticeJournal::PracticeJournal(const QString& folder, int busyTimeoutMs)
    : folder_(folder), busyTimeoutMs_(busyTimeoutMs) {}

PracticeJournal::~PracticeJournal() = default;

QString PracticeJournal::historyPath() const { return HistoryDatabase::fileIn(folder_); }

QString PracticeJournal::pendingPath() const {
  return folder_ + QStringLiteral("/risultati-in-attesa.txt");
}

QString PracticeJournal::open() {
  folderProblem_ = dataFolderProblem(folder_);
  if (!folderProblem_.isEmpty()) return unusableFolderMessage(folder_, folderProblem_);
  database_ = std::make_unique<HistoryDatabase>(historyPath(), busyTimeoutMs_);
  QString message = mergePending();
  QString problem;
  if (!load(problem)) rebuild({});
  addLine(message, problem);
  return message;
}

QString PracticeJournal::mergePending() {
  PendingRead read = readPendingFile(pendingPath().toStdString());
  if (!read.status.ok()) {
    pendingUnreadable_ = true;
    return pendingUnreadableMessage(pendingPath());
  }
  if (read.pending.empty()) return {};
  std::size_t added = 0;
  std::size_t drills = 0;
  // The results first: drills left alone when they fail, to stay together.
  if (database_->save(read.pending.results, &added).ok() &&
      database_->saveDrills(read.pending.drills, &drills).ok()) {
    dropFromPending(read.pending);
    return added + drills == 0 ? QString() : mergedMessage(added + drills, pendingPath());
  }
  // Still not possible: they stay held, and in their file, until they are.
  // (Results stored just now are passed over by their ids next time.)
  held_ = std::move(read.pending.results);
  heldDrills_ = std::move(read.pending.drills);
  pendingHeld_ = true;
  return {};
}

bool PracticeJournal::load(QString& message) {
  HistoryLoad load = database_->load();
  if (!load.status.ok()) {
    message = historyUnreadableMessage(load.status, historyPath());
    return false;
  }
  loaded_ = true;
  rebuild(std::move(load.records));
  std::vector<SendingRecord> stored;
  if (database_->loadSendings(stored).ok()) {
    sendings_ = std::move(stored);
    sendings_.insert(sendings_.end(), heldSendings_.begin(), heldSendings_.end());
  }
  return true;
}

void PracticeJournal::rebuild(std::vector<PracticeRecord> stored) {
  records_ = std::move(stored);
  series_ = {};
  recent_ = RecentErrors();
  conditions_ = ConditionErrors();
  for (const PracticeRecord& record : records_) follow(record);
  for (const PendingResult& result : held_) append(result.record);
}

void PracticeJournal::append(const PracticeRecord& record) {
  records_.push_back(record);
  follow(record);
}

void PracticeJournal::follow(const PracticeRecord& record) {
  addToSeries(series_, record);
  recent_.add(record);
  conditions_.add(record);
}

QString PracticeJournal::add(const PracticeRecord& record) {
  held_.push_back({{}, record});
  append(record);
  closed_.reset();  // a close asked before this result must be asked again
  return storeHeld();
}

QString PracticeJournal::addRecognition(const RecognitionSession& session) {
  heldDrills_.push_back({{}, session});
  closed_.reset();  // a close asked before this drill must be asked again
  return storeHeld();
}

QString PracticeJournal::addSending(const SendingRecord& sending) {
  heldSendings_.push_back(sending);
  sendings_.push_back(sending);
  closed_.reset();
  return storeSendings();
}

QString PracticeJournal::storeSendings() {
  if (heldSendings_.empty()) return {};
  if (!database_) return unusableFolderMessage(folder_, folderProblem_);
  const HistoryStatus status = database_->saveSendings(heldSendings_);
  if (!status.ok()) return sendingsHeldMessage(status, heldSendings_.size(), historyPath());
  heldSendings_.clear();
  return {};
}

QString PracticeJournal::storeHeld() {
  if (!database_) return unusableFolderMessage(folder_, folderProblem_);
  HistoryStatus status = database_->save(held_);
  // Results stored, drills not: the results leave the held ones at once.
  if (status.ok()) {
    if (pendingHeld_) dropFromPending({held_, {}});
    held_.clear();
    status = database_->saveDrills(heldDrills_);
  }
  if (!status.ok()) return heldMessage(status, historyPath(), pendingPath());
  if (pendingHeld_) dropFromPending({{}, heldDrills_});
  heldDrills_.clear();
  pendingHeld_ = false;
  // A history that could not be read at the start can be now: it holds
  // more than this run's results.
  QString problem;
  if (!loaded_) load(problem);
  return {};
}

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
    writePendingFile(path, rest);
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
  return writePendingFile(path, all);
}

JournalClose PracticeJournal::close() {
  if (!closed_) closed_ = closeOnce();
  return *closed_;
}

JournalClose PracticeJournal::closeOnce() {
  JournalClose closed = closeExercises();
  // Sendings have no pending file: those the history still cannot take are
  // named, so that the learner decides.
  if (!storeSendings().isEmpty()) {
    closed.kept = false;
    addLine(closed.message, sendingsLostMessage(heldSendings_.size(), historyPath()));
  }
  return closed;
}

JournalClose PracticeJournal::closeExercises() {
  if (held_.empty() && heldDrills_.empty()) return {};
  const std::size_t count = held_.size() + heldDrills_.size();
  if (!database_) return {false, notKeptMessage(count, folder_)};
  if (storeHeld().isEmpty()) return {};
  if (pendingUnreadable_ || !keepPending().ok()) {
    return {false, notKeptMessage(count, pendingPath())};
  }
  return {true, pendingKeptMessage(count, pendingPath())};
}

std::optional<int> PracticeJournal::proposal() const { return proposedLesson(records_); }

}  // namespace tikora
