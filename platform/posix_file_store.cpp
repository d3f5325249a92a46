#include "posix_file_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "line_reader.h"
#include "posix_io.h"

namespace tikora {
namespace {

mode_t newFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

std::optional<std::vector<std::string>> PosixFileStore::readLines(const std::string& name,
                                                                  std::size_t maxLines) {
  std::ifstream in(name, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::string> lines = readLinesFrom(in, maxLines);
  if (in.bad()) return std::nullopt;
  return lines;
}

bool PosixFileStore::replace(const std::string& name, const std::string& contents) {
  std::string temp = name + ".XXXXXX";
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return false;
  const bool written = ::fchmod(fd, newFileMode()) == 0 &&
                       writeFully(fd, contents.data(), contents.size()) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (written && closed && ::rename(temp.c_str(), name.c_str()) == 0) return true;
  ::unlink(temp.c_str());
  return false;
}

bool PosixFileStore::remove(const std::string& name) { return ::unlink(name.c_str()) == 0; }

}  // namespace tikora
