#include "posix_file_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "line_reader.h"
#include "posix_io.h"

namespace tikora {
namespace {

namespace fs = std::filesystem;

// The mode of a new file: 0666 less the process's umask. The umask is read
// from the kernel's status of the process, never set: setting it to read it
// back would change the mode of any file another thread (the sound output)
// creates meanwhile. Where it cannot be read, only the owner gets the file.
mode_t newFileMode() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("Umask:", 0) == 0) {
      std::istringstream field(line.substr(6));
      unsigned mask = 0;
      if (field >> std::oct >> mask) return static_cast<mode_t>(0666 & ~mask);
      break;
    }
  return 0600;
}

// The file's bytes up to the end of line `maxLines`, or all of them; empty
// when reading fails or those lines take more than kMaxTextFileBytes. Reads
// a little more than the bound at most, however long the file is.
std::optional<std::string> readHead(int fd, std::size_t maxLines) {
  std::string text;
  std::size_t lineEnds = 0;
  char chunk[1 << 16];
  while (lineEnds < maxLines && text.size() <= kMaxTextFileBytes) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    text.append(chunk, static_cast<std::size_t>(n));
    lineEnds += static_cast<std::size_t>(std::count(chunk, chunk + n, '\n'));
  }
  std::size_t used = text.size();
  if (lineEnds >= maxLines) {  // up to the end of the last line asked for
    used = 0;
    for (std::size_t k = 0; k < maxLines; ++k) used = text.find('\n', used) + 1;
  }
  if (used > kMaxTextFileBytes) return std::nullopt;
  return text;
}

// Holds a write lock on an open temporary file, so that removeLeftovers()
// leaves it alone while it is being written.
bool holdAsTemporary(int fd) {
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  return ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

bool heldAsTemporary(int fd) {
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  return ::fcntl(fd, F_OFD_GETLK, &lock) != 0 || lock.l_type != F_UNLCK;
}

bool isLetterOrDigit(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// "<prefix>XXXXXX", the six X letters or digits, as mkostemp() makes them.
bool isTemporaryName(const std::string& entry, const std::string& prefix) {
  return entry.size() == prefix.size() + 6 && entry.compare(0, prefix.size(), prefix) == 0 &&
         std::all_of(entry.begin() + static_cast<std::ptrdiff_t>(prefix.size()), entry.end(),
                     isLetterOrDigit);
}

}  // namespace

std::optional<std::vector<std::string>> PosixFileStore::readLines(const std::string& name,
                                                                  std::size_t maxLines) {
  struct stat st {};
  const int fd = openRegularFile(name, O_RDONLY, st);
  if (fd < 0) return std::nullopt;
  std::optional<std::string> text = readHead(fd, maxLines);
  ::close(fd);
  if (!text) return std::nullopt;
  std::istringstream in(std::move(*text));
  return readLinesFrom(in, maxLines);
}

FileOutcome PosixFileStore::replace(const std::string& name, const std::string& contents) {
  struct stat st {};
  mode_t mode = newFileMode();
  if (::lstat(name.c_str(), &st) == 0) {
    // Only a regular file is replaced, and never one marked read-only.
    if (!S_ISREG(st.st_mode)) return {FileProblem::NotRegular};
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return {FileProblem::ReadOnly};
    mode = st.st_mode & 0777;
  } else if (errno != ENOENT) {
    return {FileProblem::System, errno};
  }
  std::string temp = name + ".XXXXXX";
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return {FileProblem::System, errno};
  // The lock lasts until the descriptor is closed, after the rename. The
  // file is on the disk before it takes the name, and the folder after, so
  // that a crash leaves the old file or the new one, whole.
  const bool done = holdAsTemporary(fd) && ::fchmod(fd, mode) == 0 &&
                    writeFully(fd, contents.data(), contents.size()) && syncToDisk(fd) &&
                    ::rename(temp.c_str(), name.c_str()) == 0;
  const int error = errno;
  if (!done) ::unlink(temp.c_str());
  ::close(fd);
  if (!done) return {FileProblem::System, error};
  syncFolderOf(name);  // the file is in place either way
  return {};
}

void PosixFileStore::removeLeftovers(const std::string& name) {
  const fs::path path(name);
  const fs::path dir = path.has_parent_path() ? path.parent_path() : fs::path(".");
  const std::string prefix = path.filename().string() + ".";
  std::vector<fs::path> found;
  std::error_code error;
  for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error))
    if (isTemporaryName(it->path().filename().string(), prefix)) found.push_back(it->path());
  for (const fs::path& p : found) {
    struct stat st {};
    const int fd = openRegularFile(p.string(), O_RDONLY, st);
    if (fd < 0) continue;
    if (!heldAsTemporary(fd)) ::unlink(p.c_str());
    ::close(fd);
  }
}

bool PosixFileStore::remove(const std::string& name) { return removeRegularFile(name); }

}  // namespace tikora
