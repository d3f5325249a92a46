#pragma once

#include <cstddef>

struct iovec;

namespace tikora {

// Writes all `size` bytes to a descriptor, resuming after partial writes and
// interruptions. On failure errno tells why.
bool writeFully(int fd, const void* data, std::size_t size);

// The same for several runs of bytes, gathered into as few system calls as
// the system allows.
bool writeFullyGathered(int fd, const struct iovec* pieces, std::size_t count);

}  // namespace tikora
