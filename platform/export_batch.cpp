/*
 * Names the files of a batch export as STEM-NN.EXTENSION in the folder, skipping any number for
 * which one of its four paths already exists. Calls go next(), then the writing, then keep() or
 * abandon(). keep() gives the pending temporaries their final names through keepAll without
 * replacing existing files, and records them. abandon() removes the pending temporaries and every
 * kept file.
 */
#include "export_batch.h"

#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <utility>

#include "answer_key.h"
#include "whole_files.h"

namespace tikora {
namespace {

// Any lstat failure other than ENOENT also counts as taken, and lstat makes a dangling symlink
// count too.
bool taken(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 || errno != ENOENT;
}

// 7 gives "07"; numbers past 99 simply grow, so 123 gives "123".
std::string twoDigits(int n) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", n);
  return text;
}

std::array<PendingFile, 2> pending(const ExportBatch::Files& files) {
  return {PendingFile{files.audioTemporary, files.audio},
          PendingFile{files.keyTemporary, files.key}};
}

}  // namespace

ExportBatch::ExportBatch(std::string folder, std::string stem, std::string extension)
    : folder_(std::move(folder)), stem_(std::move(stem)), extension_(std::move(extension)) {}

ExportBatch::Files ExportBatch::next() {
  Files files;
  do {
    // number_ rises on every try, so a skipped number is never tried again.
    const std::string name = stem_ + '-' + twoDigits(++number_) + '.' + extension_;
    files.audio = folder_ + '/' + name;
    files.key = answerKeyName(files.audio);
    files.audioTemporary = temporaryName(files.audio);
    files.keyTemporary = temporaryName(files.key);
    files.number = number_;
  } while (taken(files.audio) || taken(files.key) || taken(files.audioTemporary) ||
           taken(files.keyTemporary));
  // pending_ holds only the files of the latest next().
  pending_ = files;
  return files;
}

std::int32_t ExportBatch::keep() {
  // EINVAL when no next() is pending.
  if (!pending_) return EINVAL;
  const std::int32_t code = keepAll(pending(*pending_), Existing::Keep);
  if (code == 0) {
    kept_.push_back(pending_->audio);
    kept_.push_back(pending_->key);
    pending_.reset();
  }
  return code;
}

void ExportBatch::abandon() {
  if (pending_) {
    removeTemporaries(pending(*pending_));
    pending_.reset();
  }
  // Kept files are removed by their final names, and failures are ignored.
  for (const std::string& path : kept_) std::remove(path.c_str());
  kept_.clear();
}

}  // namespace tikora
