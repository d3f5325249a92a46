/*
 * Keeps each file's bytes in files_ by name, and in open_ ties each handle to a name and a write
 * position. Every call first appends to the shared log, so the log records attempts even when they
 * fail.
 */
#include "fake_file_api.h"

#include <algorithm>

namespace tikora::test {

FileHandle FakeFileApi::create(const std::string& name) {
  log_.push_back("create " + name);
  if (failCreate) {
    lastError_ = *failCreate;
    return kInvalidHandle;
  }
  // Creating truncates an existing file's bytes, and handles count up from next_.
  files_[name].clear();
  open_[next_] = {name, 0};
  return next_++;
}

bool FakeFileApi::write(FileHandle handle, const void* data, std::size_t size) {
  log_.push_back("write " + std::to_string(size));
  writtenFrom.push_back(data);
  // writes counts every call, failed ones included, so failWriteNumber picks the n-th attempt. A
  // failed write leaves the bytes untouched.
  if (++writes == failWriteNumber) {
    lastError_ = failWriteCode;
    return false;
  }
  auto& [name, position] = open_.at(handle);
  auto& bytes = files_[name];
  // Grows the file when writing past its end: position 10 with size 4 on 8 bytes resizes to 14.
  // After a seek past the end, the gap fills with zeros.
  if (bytes.size() < position + size) bytes.resize(position + size);
  const auto* from = static_cast<const std::uint8_t*>(data);
  std::copy(from, from + size, bytes.begin() + static_cast<std::ptrdiff_t>(position));
  position += size;
  return true;
}

bool FakeFileApi::writePieces(FileHandle handle, std::span<const Piece> pieces) {
  log_.push_back("pieces " + std::to_string(pieces.size()));
  bool ok = true;
  // write is called before && so a failed piece does not stop the later pieces from being
  // attempted.
  for (const Piece& p : pieces) ok = write(handle, p.data, p.size) && ok;
  return ok;
}

bool FakeFileApi::seekFromStart(FileHandle handle, std::int64_t offset) {
  log_.push_back("seek " + std::to_string(offset));
  if (failSeek) {
    lastError_ = *failSeek;
    return false;
  }
  open_.at(handle).second = static_cast<std::size_t>(offset);
  return true;
}

bool FakeFileApi::close(FileHandle handle) {
  log_.push_back("close");
  // The handle is dropped even when close is staged to fail.
  open_.erase(handle);
  if (failClose) {
    lastError_ = *failClose;
    return false;
  }
  return true;
}

bool FakeFileApi::remove(const std::string& name) {
  log_.push_back("remove " + name);
  // True only when the name had contents; open handles stay as they were.
  return files_.erase(name) == 1;
}

}  // namespace tikora::test
