#include "posix_io.h"

#include <limits.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace tikora {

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

}  // namespace tikora
