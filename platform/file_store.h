#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tikora {

// Whole-file operations on small text files.
class FileStore {
 public:
  virtual ~FileStore() = default;
  // Up to `maxLines` lines of the file, without their LF or CR LF ends; a
  // last line without an end counts. Empty when the file cannot be opened or
  // read.
  virtual std::optional<std::vector<std::string>> readLines(const std::string& name,
                                                            std::size_t maxLines) = 0;
  // Replaces the file with `contents` so that it holds either the old or the
  // new contents, never a mix, and leaves nothing behind when it fails.
  virtual bool replace(const std::string& name, const std::string& contents) = 0;
  virtual bool remove(const std::string& name) = 0;
};

}  // namespace tikora
