#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tikora {

// The most bytes read from a text file to find the lines asked for.
inline constexpr std::size_t kMaxTextFileBytes = std::size_t{16} << 20;

// Whole-file operations on small text files.
class FileStore {
 public:
  virtual ~FileStore() = default;
  // Up to `maxLines` lines of the file, without their LF or CR LF ends; a
  // last line without an end counts. Empty when the file cannot be opened or
  // read, or when those lines take more than kMaxTextFileBytes.
  virtual std::optional<std::vector<std::string>> readLines(const std::string& name,
                                                            std::size_t maxLines) = 0;
  // Replaces the file with `contents` so that it holds either the old or the
  // new contents, never a mix, and leaves nothing behind when it fails. On
  // failure errno tells why, or is 0 when the store cannot say.
  virtual bool replace(const std::string& name, const std::string& contents) = 0;
  // Deletes what replace() of `name` left behind when the program was killed
  // in the middle of it.
  virtual void removeLeftovers(const std::string& name) = 0;
  virtual bool remove(const std::string& name) = 0;
};

}  // namespace tikora
