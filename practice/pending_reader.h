#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "pending_results.h"

namespace tikora {

// Reads a pending file's text a number of lines at a time, so that a large
// file never holds the window up for long. Each line is read for its form
// and checked for sense (pending_check.h); two lines with one id must say
// the same (the result is then taken once). The first line that fails
// refuses the whole text, by its number and why.
class PendingReader {
 public:
  explicit PendingReader(std::string text);
  PendingReader(const PendingReader&) = delete;
  PendingReader& operator=(const PendingReader&) = delete;

  // Reads at most `lines` more lines; true while some remain.
  bool readSome(std::size_t lines);
  bool finished() const { return finished_; }
  // Once finished: 0 when every line was read, else the refused line's number
  // (1 for the first) and why, in the learner's language.
  std::size_t refusedLine() const { return refusedLine_; }
  const std::string& problem() const { return problem_; }
  PendingSet& pending() { return pending_; }
  const PendingSet& pending() const { return pending_; }
  const std::string& text() const { return text_; }

 private:
  void refuse(std::string problem);
  bool readLine(std::string_view line);

  std::string text_;
  std::size_t at_ = 0;          // where the next line begins
  std::size_t lineNumber_ = 0;  // of the line read last
  bool drills_ = false;         // the format with drills' lines
  bool finished_ = false;
  std::size_t refusedLine_ = 0;
  std::string problem_;
  PendingSet pending_;
  // Each id with the line that first gave it.
  std::unordered_map<std::string, std::pair<std::size_t, std::string_view>> ids_;
};

// A whole text at once: its results and drills, or nothing when it is
// refused.
std::optional<PendingSet> parsePendingText(std::string_view text);

}  // namespace tikora
