#pragma once

#include <string>

namespace tikora {

// What kept the history from being read or written.
enum class HistoryProblem {
  None,
  Damaged,     // the file is not a database, or its contents are broken
  Locked,      // another program holds the database and did not let go in time
  TooNew,      // written by a newer version of the program, whose layout this one does not know
  Unavailable  // the file cannot be opened or written, or the database driver is missing
};

struct HistoryStatus {
  HistoryProblem problem = HistoryProblem::None;
  std::string detail;  // the database's own words, when it gave any

  bool ok() const { return problem == HistoryProblem::None; }
  // One Italian sentence for the learner; empty when all went well.
  std::string message() const;
};

}  // namespace tikora
