#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace tikora {

// Handle of an open audio file; kInvalidHandle when creation failed.
using FileHandle = int;
inline constexpr FileHandle kInvalidHandle = -1;

// A run of bytes to write.
struct Piece {
  const void* data;
  std::size_t size;
};

// The few file operations the exercise writer needs. Every failing call
// leaves its error code for lastError().
class FileApi {
 public:
  virtual ~FileApi() = default;

  // Creates the file for writing only, replacing and truncating an existing
  // one. While it is open, other openers may read it but not write it.
  virtual FileHandle create(const std::string& name) = 0;
  // Writes all `size` bytes at the current position, or fails.
  virtual bool write(FileHandle handle, const void* data, std::size_t size) = 0;
  // Writes the pieces one after another at the current position, as one
  // request where the system allows: all their bytes, or fails.
  virtual bool writePieces(FileHandle handle, std::span<const Piece> pieces) = 0;
  // Moves the position to `offset` bytes from the beginning of the file.
  virtual bool seekFromStart(FileHandle handle, std::int64_t offset) = 0;
  // Closes the handle; the handle is gone even when this reports failure.
  virtual bool close(FileHandle handle) = 0;
  // Deletes the file, which must not be open.
  virtual bool remove(const std::string& name) = 0;
  // Code of the most recent failure.
  virtual std::int32_t lastError() const = 0;
};

}  // namespace tikora
