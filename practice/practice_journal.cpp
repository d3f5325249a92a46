#include "practice_journal.h"

#include "data_folder.h"
#include "journal_messages.h"
#include "lesson_proposal.h"
#include "pending_file.h"
#include "pending_take_in.h"

namespace tikora {

PracticeJournal::PracticeJournal(FileStore& store, const QString& folder, int busyTimeoutMs)
    : store_(store), folder_(folder), busyTimeoutMs_(busyTimeoutMs) {}

PracticeJournal::~PracticeJournal() = default;

QString PracticeJournal::historyPath() const { return HistoryDatabase::fileIn(folder_); }

QString PracticeJournal::pendingPath() const {
  return folder_ + QStringLiteral("/risultati-in-attesa.txt");
}

QString PracticeJournal::open(TakeIn when) {
  folderProblem_ = dataFolderProblem(folder_);
  if (!folderProblem_.isEmpty()) return unusableFolderMessage(folder_, folderProblem_);
  database_ = std::make_unique<HistoryDatabase>(historyPath(), busyTimeoutMs_);
  // What a run killed while it wrote the pending file left beside it.
  store_.removeLeftovers(pendingPath().toStdString());
  QString message;
  if (!load(message)) rebuild({}, {});
  addLine(message, startTakeIn());
  if (when == TakeIn::AtOnce) {
    while (takingIn()) addLine(message, takeInSome(std::chrono::milliseconds(100)));
  }
  return message;
}

bool PracticeJournal::load(QString& message) {
  HistoryLoad load = database_->load();
  if (!load.status.ok()) {
    message = historyUnreadableMessage(load.status, historyPath());
    return false;
  }
  loaded_ = true;
  rebuild(std::move(load.records), std::move(load.ids));
  std::vector<SendingRecord> stored;
  if (database_->loadSendings(stored).ok()) {
    sendings_ = std::move(stored);
    sendings_.insert(sendings_.end(), heldSendings_.begin(), heldSendings_.end());
  }
  return true;
}

void PracticeJournal::rebuild(std::vector<PracticeRecord> stored, std::vector<std::int64_t> ids) {
  records_ = std::move(stored);
  storedIds_ = std::move(ids);
  for (const PendingResult& result : held_) records_.push_back(result.record);
  refollow();
}

void PracticeJournal::refollow() {
  followLater_ = false;
  series_ = {};
  recent_ = RecentErrors();
  conditions_ = ConditionErrors();
  for (const PracticeRecord& record : records_) follow(record);
}

void PracticeJournal::insertStored(std::vector<PracticeRecord> records,
                                   const std::vector<std::int64_t>& ids) {
  const auto at = records_.begin() + static_cast<std::ptrdiff_t>(storedIds_.size());
  records_.insert(at, std::make_move_iterator(records.begin()),
                  std::make_move_iterator(records.end()));
  storedIds_.insert(storedIds_.end(), ids.begin(), ids.end());
  // Before results held meanwhile: all is computed again once, at the end.
  if (!held_.empty()) {
    followLater_ = true;
    return;
  }
  for (std::size_t k = records_.size() - records.size(); k < records_.size(); ++k)
    follow(records_[k]);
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
  // While the pending file is taken in, its results go first.
  return takingIn() ? QString() : storeHeld();
}

QString PracticeJournal::addRecognition(const RecognitionSession& session) {
  heldDrills_.push_back({{}, session});
  closed_.reset();  // a close asked before this drill must be asked again
  return takingIn() ? QString() : storeHeld();
}

std::optional<std::size_t> PracticeJournal::checkedWithKey(const std::string& keyDigest) const {
  if (keyDigest.empty()) return std::nullopt;
  for (std::size_t k = records_.size(); k-- > 0;)
    if (records_[k].keyDigest == keyDigest) return k;
  return std::nullopt;
}

QString PracticeJournal::remove(std::size_t index) {
  if (index >= records_.size()) return {};
  if (index < storedIds_.size()) {
    if (!database_) return unusableFolderMessage(folder_, folderProblem_);
    const HistoryStatus status = database_->remove(storedIds_[index]);
    if (!status.ok()) return notRemovedMessage(status, historyPath());
    storedIds_.erase(storedIds_.begin() + static_cast<std::ptrdiff_t>(index));
  } else {
    const auto held = held_.begin() + static_cast<std::ptrdiff_t>(index - storedIds_.size());
    // One that came from the pending file leaves it too.
    if (pendingHeld_ && !held->id.empty()) dropFromPending({{*held}, {}});
    held_.erase(held);
  }
  records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(index));
  refollow();
  return {};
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
  std::vector<std::int64_t> ids;
  HistoryStatus status = database_->save(held_, nullptr, &ids);
  // Results stored, drills not: the results leave the held ones at once.
  if (status.ok()) {
    if (pendingHeld_) dropFromPending({held_, {}});
    // The held records are stored ones now, in their place; one passed over
    // was in the history already, and is shown from there.
    const std::size_t first = storedIds_.size();
    std::size_t kept = first;
    for (std::size_t k = 0; k < ids.size(); ++k) {
      if (ids[k] == 0) continue;
      if (kept != first + k) records_[kept] = std::move(records_[first + k]);
      ++kept;
      storedIds_.push_back(ids[k]);
    }
    held_.clear();
    if (kept != records_.size()) {
      records_.resize(kept);
      refollow();
    }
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
  // A run that ends while the pending file is taken in leaves the file
  // whole: what was stored of it is passed over next time.
  const bool interrupted = takingIn();
  takeIn_.reset();
  if (held_.empty() && heldDrills_.empty()) return {};
  const std::size_t count = held_.size() + heldDrills_.size();
  if (!database_) return {false, notKeptMessage(count, folder_)};
  // Results checked meanwhile follow the rest of the file there, in order.
  if (!interrupted && storeHeld().isEmpty()) return {};
  if (pendingUnreadable_ || !keepPending().ok()) {
    return {false, notKeptMessage(count, pendingPath())};
  }
  return {true, pendingKeptMessage(count, pendingPath())};
}

std::optional<int> PracticeJournal::proposal() const { return proposedLesson(records_); }

}  // namespace tikora
