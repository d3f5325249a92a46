/*
 * PendingReader walks text_ a line at a time, moving at_ and lineNumber_ on: the first line
 * chooses between the two header formats, and each later one is parsed, checked and its id
 * recorded in ids_. refuse ends the reading and empties pending_, so a text yields all its lines
 * or none. parsePendingText drives one reader to the end at once.
 */
#include "pending_reader.h"

#include <algorithm>

#include "pending_check.h"
#include "translation.h"

namespace tikora {

PendingReader::PendingReader(std::string text) : text_(std::move(text)) {
  // Room for every line at once: a large file's results are not moved
  // again and again as they come.
  const auto lines = static_cast<std::size_t>(std::count(text_.begin(), text_.end(), '\n'));
  pending_.results.reserve(lines);
  ids_.reserve(lines);
  if (text_.empty() || text_.back() != '\n') {
    // Nothing, or a last line cut short: the file was not written whole.
    lineNumber_ = lines + 1;
    refuse(translated("PendingReader", "il file finisce a metà della riga"));
  }
}

void PendingReader::refuse(std::string problem) {
  finished_ = true;
  refusedLine_ = lineNumber_;
  problem_ = std::move(problem);
  pending_ = {};
}

bool PendingReader::readSome(std::size_t lines) {
  for (; !finished_ && lines > 0; --lines) {
    // The constructor refused any text not ending in a newline, so find always succeeds here while
    // reading goes on.
    const std::size_t end = text_.find('\n', at_);
    const std::string_view line = std::string_view(text_).substr(at_, end - at_);
    at_ = end + 1;
    ++lineNumber_;
    if (!readLine(line)) return false;
    if (at_ == text_.size()) finished_ = true;
  }
  return !finished_;
}

bool PendingReader::readLine(std::string_view line) {
  if (lineNumber_ == 1) {
    drills_ = line == kPendingHeaderWithDrills;
    if (!drills_ && line != kPendingHeader) {
      refuse(translated("PendingReader",
                        "non c'è l'intestazione di un file dei risultati in attesa di questa "
                        "versione"));
      return false;
    }
    return true;
  }
  std::string id;
  std::string problem;
  // In a first-format file, a line starting with the drill mark is read as a result line.
  const bool drill = drills_ && line.starts_with(kDrillMark);
  if (drill) {
    std::optional<PendingDrill> read = readDrillLine(line);
    if (read && (problem = drillProblem(read->session)).empty()) {
      id = read->id;
      if (!ids_.contains(id)) pending_.drills.push_back(std::move(*read));
    }
  } else {
    std::optional<PendingResult> read = readResultLine(line);
    if (read && (problem = resultProblem(read->record)).empty()) {
      id = read->id;
      if (!ids_.contains(id)) pending_.results.push_back(std::move(*read));
    }
  }
  if (id.empty() && problem.empty())
    problem = translated("PendingReader", "non è scritta come un risultato in attesa");
  if (!problem.empty()) {
    refuse(std::move(problem));
    return false;
  }
  // ids_ holds views into text_, which the reader owns and never changes, so they stay valid. An
  // id met again with the same line was not added above; with a different line the whole text is
  // refused.
  const auto [first, added] = ids_.try_emplace(id, lineNumber_, line);
  if (!added && first->second.second != line) {
    refuse(withArgs(
        translated("PendingReader", "ha lo stesso identificativo della riga %1 ma dice altro"),
        {std::to_string(first->second.first)}));
    return false;
  }
  return true;
}

std::optional<PendingSet> parsePendingText(std::string_view text) {
  PendingReader reader{std::string(text)};
  while (reader.readSome(4096)) {
  }
  if (reader.refusedLine() != 0) return std::nullopt;
  return std::move(reader.pending());
}

}  // namespace tikora
