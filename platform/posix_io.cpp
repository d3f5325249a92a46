#include "posix_io.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <vector>

namespace tikora {
namespace {

// The errno value that tells why a file of this mode is not a regular one:
// ELOOP for a symbolic link, EISDIR for a directory, ENXIO for anything else.
int notRegularError(mode_t mode) {
  if (S_ISLNK(mode)) return ELOOP;
  if (S_ISDIR(mode)) return EISDIR;
  return ENXIO;
}

std::atomic<void (*)(int)> diskSyncWatch{nullptr};

}  // namespace

bool syncToDisk(int fd) {
  if (void (*watch)(int) = diskSyncWatch.load()) watch(fd);
  return ::fsync(fd) == 0;
}

void watchDiskSyncs(void (*watch)(int fd)) { diskSyncWatch.store(watch); }

bool syncFolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = syncToDisk(fd);
  const int error = errno;
  ::close(fd);
  errno = error;
  return synced;
}

bool writeFullyGathered(int fd, std::span<const Piece> pieces) {
  std::vector<iovec> left;
  left.reserve(pieces.size());
  for (const Piece& p : pieces) left.push_back({const_cast<void*>(p.data), p.size});
  std::size_t first = 0;
  while (true) {
    while (first < left.size() && left[first].iov_len == 0) ++first;
    if (first == left.size()) return true;
    const int n = static_cast<int>(std::min<std::size_t>(left.size() - first, IOV_MAX));
    ssize_t done = ::writev(fd, left.data() + first, n);
    if (done < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (done == 0) {
      errno = EIO;
      return false;
    }
    // Skip what was written, possibly ending inside a piece.
    while (first < left.size() && static_cast<std::size_t>(done) >= left[first].iov_len) {
      done -= static_cast<ssize_t>(left[first].iov_len);
      ++first;
    }
    if (first < left.size()) {
      left[first].iov_base = static_cast<char*>(left[first].iov_base) + done;
      left[first].iov_len -= static_cast<std::size_t>(done);
    }
  }
}

bool writeFully(int fd, const void* data, std::size_t size) {
  const Piece piece{data, size};
  return writeFullyGathered(fd, {&piece, 1});
}

int openRegularFile(const std::string& name, int flags, struct stat& st) {
  // Look before opening, so that a device is never opened at all ...
  if (::lstat(name.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) {
      errno = notRegularError(st.st_mode);
      return -1;
    }
    flags &= ~O_CREAT;
  } else if (errno != ENOENT) {
    return -1;
  } else if ((flags & O_CREAT) != 0) {
    flags |= O_EXCL;  // an absent name is created here, not at a link's target
  }
  // ... and check what was opened, since the name may change meanwhile.
  const int fd = ::open(name.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return -1;
  const bool statted = ::fstat(fd, &st) == 0;
  if (!statted || !S_ISREG(st.st_mode)) {
    const int error = statted ? notRegularError(st.st_mode) : errno;
    ::close(fd);
    errno = error;
    return -1;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

bool removeRegularFile(const std::string& name) {
  struct stat st {};
  if (::lstat(name.c_str(), &st) != 0) return false;
  if (!S_ISREG(st.st_mode)) {
    errno = notRegularError(st.st_mode);
    return false;
  }
  return ::unlink(name.c_str()) == 0;
}

}  // namespace tikora
