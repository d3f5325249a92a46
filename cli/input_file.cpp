#include "input_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace tikora {

std::optional<std::string> readInput(const std::string& path, std::string& error) {
  const bool standardInput = path == "-";
  const std::string name = standardInput ? "lo standard input" : "«" + path + "»";
  std::FILE* file = standardInput ? stdin : std::fopen(path.c_str(), "rb");
  if (!file) {
    error = "impossibile aprire " + name + ": " + std::strerror(errno);
    return std::nullopt;
  }
  std::string text;
  char buffer[8192];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0 && text.size() <= kMaxCopyTextBytes)
    text.append(buffer, got);
  const bool failed = std::ferror(file) != 0;
  const int code = errno;
  if (!standardInput) std::fclose(file);
  if (failed) {
    error = "impossibile leggere " + name + ": " + std::strerror(code);
    return std::nullopt;
  }
  if (text.size() > kMaxCopyTextBytes) {
    error = name + " è troppo lungo (più di " + std::to_string(kMaxCopyTextBytes / 1024) + " KiB)";
    return std::nullopt;
  }
  return text;
}

}  // namespace tikora
