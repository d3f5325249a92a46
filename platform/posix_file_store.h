#pragma once

#include "file_store.h"

namespace tikora {

// FileStore on POSIX files. A replacement is written to a temporary file in
// the same directory, flushed to the disk and renamed over the old file.
class PosixFileStore final : public FileStore {
 public:
  std::optional<std::vector<std::string>> readLines(const std::string& name,
                                                    std::size_t maxLines) override;
  bool replace(const std::string& name, const std::string& contents) override;
  bool remove(const std::string& name) override;
};

}  // namespace tikora
