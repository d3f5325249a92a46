/*
 * Splits a stream into at most a given count of lines, taking the CR off each CR LF ending.
 */
#include "line_reader.h"

namespace tikora {

std::vector<std::string> readLinesFrom(std::istream& in, std::size_t maxLines) {
  std::vector<std::string> lines;
  std::string line;
  while (lines.size() < maxLines && std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

}  // namespace tikora
