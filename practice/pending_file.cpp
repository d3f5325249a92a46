/*
 * Reads, writes and removes the pending-results file with POSIX calls. readPendingFile runs the
 * bytes from readPendingBytes through a PendingReader to the end and returns what they hold, or
 * the refused line and why; writePendingFile hands pendingText to the FileStore. A failing system
 * call comes back Unavailable with its errno message; a file that is there but cannot be a pending
 * file comes back Damaged.
 */
#include "pending_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "pending_reader.h"

namespace tikora {
namespace {

// A pending file holds a few results, at most some hundred thousand (about
// 170 bytes each with ten characters' counts); anything far larger is not
// one.
constexpr off_t kLargestFile = 64 * 1024 * 1024;

// Reads errno, so it must follow the failing call directly; writePendingFile sets errno from the
// store's code before calling it.
HistoryStatus systemFailure(const std::string& what) {
  return {HistoryProblem::Unavailable, what + ": " + std::strerror(errno)};
}

}  // namespace

HistoryStatus readPendingBytes(const std::string& path, std::string& text, bool& found) {
  text.clear();
  found = false;
  // O_NOFOLLOW makes open fail on a symbolic link, which is then reported Unavailable; O_NONBLOCK
  // keeps open from waiting on a FIFO, which fstat then finds not regular.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return errno == ENOENT ? HistoryStatus{} : systemFailure(path);
  found = true;
  HistoryStatus status;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kLargestFile) {
    status = {HistoryProblem::Damaged, path + ": not a pending-results file"};
  } else {
    char buffer[65536];
    ssize_t n;
    // Reads to end of file, trying again when a signal interrupts a read; any other error leaves n
    // below zero.
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR)) {
      if (n > 0) text.append(buffer, static_cast<std::size_t>(n));
    }
    if (n < 0) status = systemFailure(path);
  }
  ::close(fd);
  return status;
}

PendingRead readPendingFile(const std::string& path) {
  PendingRead read;
  std::string text;
  bool found = false;
  read.status = readPendingBytes(path, text, found);
  if (!read.status.ok() || !found) return read;
  PendingReader reader(std::move(text));
  while (reader.readSome(4096)) {
  }
  if (reader.refusedLine() != 0) {
    read.status = {HistoryProblem::Damaged, path + ": not a pending-results file"};
    read.refusedLine = reader.refusedLine();
    read.problem = reader.problem();
  } else {
    read.pending = std::move(reader.pending());
  }
  return read;
}

HistoryStatus writePendingFile(FileStore& store, const std::string& path,
                               const PendingSet& pending) {
  const FileOutcome outcome = store.replace(path, pendingText(pending));
  if (outcome.ok()) return {};
  errno = outcome.code;
  return outcome.problem == FileProblem::System
             ? systemFailure(path)
             : HistoryStatus{HistoryProblem::Unavailable,
                             path + ": not a file that can be replaced"};
}

HistoryStatus removePendingFile(const std::string& path) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) return systemFailure(path);
  return {};
}

}  // namespace tikora
