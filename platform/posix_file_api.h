#pragma once

#include "file_api.h"

namespace tikora {

// FileApi on POSIX descriptors. Error codes are errno values.
//
// Only regular files are created, written and removed: a symbolic link, a
// FIFO, a device or a directory in the file's place is refused, and nothing
// is ever written through a link. An existing file whose permission bits
// allow nobody to write is treated as read-only and is never replaced,
// whoever runs the program. Writers of the same file exclude one another with
// an open-file-description lock; readers are not affected.
class PosixFileApi final : public FileApi {
 public:
  FileHandle create(const std::string& name) override;
  bool write(FileHandle handle, const void* data, std::size_t size) override;
  bool writePieces(FileHandle handle, std::span<const Piece> pieces) override;
  bool seekFromStart(FileHandle handle, std::int64_t offset) override;
  bool close(FileHandle handle) override;
  bool remove(const std::string& name) override;
  std::int32_t lastError() const override { return lastError_; }

 private:
  bool fail();
  std::int32_t lastError_ = 0;
};

}  // namespace tikora
