/*
 * Writes each batch of sample pieces to the already open file, using a plain write for one piece
 * and a gathered write for several. bytes() grows even when a write fails, and failures are
 * recorded in the shared FirstError.
 */
#include "file_body.h"

#include <bit>

namespace tikora {

static_assert(std::endian::native == std::endian::little,
              "samples are written as they lie in memory: little-endian");

void FileBody::samples(std::span<const Samples> pieces) {
  std::size_t size = 0;
  pieces_.clear();
  for (const Samples& piece : pieces) {
    pieces_.push_back({piece.data(), piece.size_bytes()});
    size += piece.size_bytes();
  }
  if (pieces_.empty()) return;
  bytes_ += static_cast<std::int64_t>(size);
  if (pieces_.size() == 1)
    errors_.note(files_.write(handle_, pieces_[0].data, pieces_[0].size), files_);
  else
    errors_.note(files_.writePieces(handle_, pieces_), files_);
}

}  // namespace tikora
