#pragma once

#include "file_store.h"

namespace tikora {

// FileStore on POSIX files. A replacement is written to a temporary file
// "<name>.XXXXXX" in the same directory, flushed to the disk and renamed over
// the old file, whose permission bits it keeps; the directory is then flushed
// too, so that the new name outlasts a crash.
//
// Only regular files are read, replaced and removed: a symbolic link, a FIFO,
// a device or a directory in the file's place is refused and left as it is.
// A file whose permission bits allow nobody to write is read-only: it is
// never replaced, whoever runs the program. What replace() returns tells why
// it failed.
class PosixFileStore final : public FileStore {
 public:
  std::optional<std::vector<std::string>> readLines(const std::string& name,
                                                    std::size_t maxLines) override;
  FileOutcome replace(const std::string& name, const std::string& contents) override;
  // Deletes the regular files "<name>.XXXXXX" (six letters or digits) that no
  // running replace() holds.
  void removeLeftovers(const std::string& name) override;
  bool remove(const std::string& name) override;
};

}  // namespace tikora
