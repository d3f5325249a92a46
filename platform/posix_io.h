#pragma once

#include <cstddef>

namespace tikora {

// Writes all `size` bytes to a descriptor, resuming after partial writes and
// interruptions. On failure errno tells why.
bool writeFully(int fd, const void* data, std::size_t size);

}  // namespace tikora
