#pragma once

#include <string>
#include <vector>

#include "file_store.h"
#include "history_status.h"
#include "pending_results.h"

namespace tikora {

// The small file beside the history that keeps results and recognition
// drills the history could not take when the window closed, until the next
// start adds them.
struct PendingRead {
  HistoryStatus status;         // Unavailable or Damaged when there is a file that cannot be used
  PendingSet pending;           // empty when there is no file
  std::size_t refusedLine = 0;  // the line that made a file Damaged, 0 for the whole file
  std::string problem;          // why that line was refused, in the learner's language
};
PendingRead readPendingFile(const std::string& path);

// The file's bytes. `found` is false (and the status ok) when there is no
// file; a file that is not a regular one, or far larger than a pending
// file grows, is Damaged.
HistoryStatus readPendingBytes(const std::string& path, std::string& text, bool& found);

// Replaces the file whole through `store`, so that a crash leaves either the
// old file or the new one, never a part, and a failure leaves nothing
// behind.
HistoryStatus writePendingFile(FileStore& store, const std::string& path,
                               const PendingSet& pending);

// Removes the file; a file that is not there is no failure.
HistoryStatus removePendingFile(const std::string& path);

}  // namespace tikora
