#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "file_api.h"

namespace tikora::test {

// In-memory files behind the FileApi, recording every call in `log` and
// failing on demand.
class FakeFileApi : public FileApi {
 public:
  explicit FakeFileApi(std::vector<std::string>& log) : log_(log) {}

  FileHandle create(const std::string& name) override;
  bool write(FileHandle handle, const void* data, std::size_t size) override;
  // Logged as "pieces N", then written piece by piece as by write().
  bool writePieces(FileHandle handle, std::span<const Piece> pieces) override;
  bool seekFromStart(FileHandle handle, std::int64_t offset) override;
  bool close(FileHandle handle) override;
  // Logged as "remove NAME"; the file's contents are gone.
  bool remove(const std::string& name) override;
  std::int32_t lastError() const override { return lastError_; }

  // Contents of a file as last written.
  const std::vector<std::uint8_t>& contents(const std::string& name) { return files_[name]; }

  // Failures to stage: the error code each call reports when it fails.
  std::optional<std::int32_t> failCreate;
  std::optional<std::int32_t> failClose;
  std::optional<std::int32_t> failSeek;
  int failWriteNumber = 0;  // the n-th write (1-based) fails; 0 never
  std::int32_t failWriteCode = 0;
  int writes = 0;
  // Data pointers of the writes, in order.
  std::vector<const void*> writtenFrom;

 private:
  std::vector<std::string>& log_;
  std::map<std::string, std::vector<std::uint8_t>> files_;
  std::map<FileHandle, std::pair<std::string, std::size_t>> open_;  // name, position
  FileHandle next_ = 3;
  std::int32_t lastError_ = 0;
};

}  // namespace tikora::test
