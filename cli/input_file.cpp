#include "input_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "translation.h"

namespace tikora {

std::optional<std::string> readInput(const std::string& path, std::string& error) {
  const bool standardInput = path == "-";
  const std::string name = standardInput ? translated("InputFile", "lo standard input")
                                         : withArgs(translated("InputFile", "«%1»"), {path});
  std::FILE* file = standardInput ? stdin : std::fopen(path.c_str(), "rb");
  if (!file) {
    error = withArgs(translated("InputFile", "impossibile aprire %1: %2"),
                     {name, std::strerror(errno)});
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
    error = withArgs(translated("InputFile", "impossibile leggere %1: %2"),
                     {name, std::strerror(code)});
    return std::nullopt;
  }
  if (text.size() > kMaxCopyTextBytes) {
    error = withArgs(translated("InputFile", "%1 è troppo lungo (più di %2 KiB)"),
                     {name, std::to_string(kMaxCopyTextBytes / 1024)});
    return std::nullopt;
  }
  return text;
}

}  // namespace tikora
