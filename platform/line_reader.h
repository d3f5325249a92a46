#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <vector>

namespace tikora {

// Up to `maxLines` lines of a stream, each without its LF or CR LF end; a
// last line without an end counts. A CR alone does not end a line.
std::vector<std::string> readLinesFrom(std::istream& in, std::size_t maxLines);

}  // namespace tikora
