#include "export_batch.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <utility>

#include "answer_key.h"

namespace tikora {
namespace {

bool taken(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 || errno != ENOENT;
}

std::string twoDigits(int n) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", n);
  return text;
}

constexpr char kPartial[] = ".parziale";

}  // namespace

ExportBatch::ExportBatch(std::string folder, std::string stem, std::string extension)
    : folder_(std::move(folder)), stem_(std::move(stem)), extension_(std::move(extension)) {}

ExportBatch::Files ExportBatch::next() {
  Files files;
  do {
    const std::string name = stem_ + '-' + twoDigits(++number_) + '.' + extension_;
    files.audio = folder_ + '/' + name;
    files.key = answerKeyName(files.audio);
    files.audioTemporary = folder_ + "/." + name + kPartial;
    files.keyTemporary = folder_ + "/." + answerKeyName(name) + kPartial;
  } while (taken(files.audio) || taken(files.key) || taken(files.audioTemporary) ||
           taken(files.keyTemporary));
  pending_ = files;
  return files;
}

std::int32_t ExportBatch::keep() {
  if (!pending_) return EINVAL;
  const Files files = *pending_;
  std::int32_t code = 0;
  if (std::rename(files.audioTemporary.c_str(), files.audio.c_str()) != 0) {
    code = errno;
  } else {
    if (std::rename(files.keyTemporary.c_str(), files.key.c_str()) != 0) {
      code = errno;
      std::remove(files.audio.c_str());
    } else {
      kept_.push_back(files.audio);
      kept_.push_back(files.key);
    }
  }
  if (code != 0) {
    std::remove(files.audioTemporary.c_str());
    std::remove(files.keyTemporary.c_str());
  } else {
    pending_.reset();
  }
  return code;
}

void ExportBatch::abandon() {
  if (pending_) {
    std::remove(pending_->audioTemporary.c_str());
    std::remove(pending_->keyTemporary.c_str());
    pending_.reset();
  }
  for (const std::string& path : kept_) std::remove(path.c_str());
  kept_.clear();
}

}  // namespace tikora
