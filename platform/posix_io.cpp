#include "posix_io.h"

#include <limits.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace tikora {

bool writeFully(int fd, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  while (size > 0) {
    const ssize_t done = ::write(fd, bytes, size);
    if (done < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (done == 0) {
      errno = EIO;
      return false;
    }
    bytes += done;
    size -= static_cast<std::size_t>(done);
  }
  return true;
}

bool writeFullyGathered(int fd, const struct iovec* pieces, std::size_t count) {
  std::vector<iovec> left(pieces, pieces + count);
  std::size_t first = 0;
  while (first < left.size()) {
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
  return true;
}

}  // namespace tikora
