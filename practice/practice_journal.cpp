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
  PendingRead pending = readPendingFile(pendingPath().toStdString());
  if (!pending.status.ok()) {
    pendingUnreadable_ = true;
    return pendingUnreadableMessage(pendingPath());
  }
  if (pending.results.empty()) return {};
  std::size_t added = 0;
  if (database_->save(pending.results, &added).ok()) {
    dropFromPending(pending.results);
    return added == 0 ? QString() : mergedMessage(added, pendingPath());
  }
  // Still not possible: they stay held, and in their file, until they are.
  held_ = std::move(pending.results);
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
  if (!database_) return unusableFolderMessage(folder_, folderProblem_);
  const HistoryStatus status = database_->saveRecognition(session);
  return status.ok() ? QString() : QString::fromStdString(status.message());
}

QString PracticeJournal::storeHeld() {
  if (!database_) return unusableFolderMessage(folder_, folderProblem_);
  const HistoryStatus status = database_->save(held_);
  if (!status.ok()) return heldMessage(status, historyPath(), pendingPath());
  if (pendingHeld_) dropFromPending(held_);
  held_.clear();
  pendingHeld_ = false;
  // A history that could not be read at the start can be now: it holds
  // more than this run's results.
  QString problem;
  if (!loaded_) load(problem);
  return {};
}

void PracticeJournal::dropFromPending(const std::vector<PendingResult>& stored) {
  // Other runs may have added their own results to the file meanwhile: only
  // the stored ones leave it. (One left by mistake would be harmless: the
  // history passes over an id it has taken.)
  const std::string path = pendingPath().toStdString();
  PendingRead there = readPendingFile(path);
  if (!there.status.ok()) return;
  std::unordered_set<std::string> ids;
  for (const PendingResult& result : stored) ids.insert(result.id);
  std::vector<PendingResult> rest;
  for (PendingResult& result : there.results)
    if (!ids.contains(result.id)) rest.push_back(std::move(result));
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
  std::unordered_set<std::string> ids;
  for (PendingResult& result : held_) {
    if (result.id.empty()) result.id = newResultId();
    ids.insert(result.id);
  }
  std::vector<PendingResult> all;
  for (PendingResult& result : there.results)
    if (!ids.contains(result.id)) all.push_back(std::move(result));
  all.insert(all.end(), held_.begin(), held_.end());
  return writePendingFile(path, all);
}

JournalClose PracticeJournal::close() {
  if (!closed_) closed_ = closeOnce();
  return *closed_;
}

JournalClose PracticeJournal::closeOnce() {
  if (held_.empty()) return {};
  const std::size_t count = held_.size();
  if (!database_) return {false, notKeptMessage(count, folder_)};
  if (storeHeld().isEmpty()) return {};
  if (pendingUnreadable_ || !keepPending().ok()) {
    return {false, notKeptMessage(count, pendingPath())};
  }
  return {true, pendingKeptMessage(count, pendingPath())};
}

std::optional<int> PracticeJournal::proposal() const { return proposedLesson(records_); }

}  // namespace tikora
