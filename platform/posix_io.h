#pragma once

#include <cstddef>
#include <span>

#include "file_api.h"

namespace tikora {

// Writes all `size` bytes to a descriptor, resuming after partial writes and
// interruptions. On failure errno tells why.
bool writeFully(int fd, const void* data, std::size_t size);

// The same for several runs of bytes, gathered into as few system calls as
// the system allows.
bool writeFullyGathered(int fd, std::span<const Piece> pieces);

}  // namespace tikora
