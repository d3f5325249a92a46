#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace tikora::test {

// The whole contents of a file, empty when it cannot be read.
inline std::string readAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

inline void writeFile(const std::filesystem::path& p, const std::string& text) {
  std::ofstream(p, std::ios::binary) << text;
}

}  // namespace tikora::test
