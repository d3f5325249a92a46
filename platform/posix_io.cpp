#include "posix_io.h"

#include <limits.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace tikora {

bool writeFullyGathered(int fd, const struct iovec* pieces, std::size_t count) {
  std::vector<iovec> left(pieces, pieces + count);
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
  const iovec piece{const_cast<void*>(data), size};
  return writeFullyGathered(fd, &piece, 1);
}

}  // namespace tikora
