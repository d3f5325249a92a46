#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace tikora {

// Hands chunks of samples from a producer to a consumer through two
// buffers: `fill` runs on a second thread, one chunk ahead of `take` on the
// caller's, so that computing samples and writing them overlap. `fill`
// writes up to `chunkSamples` samples and returns how many; a chunk shorter
// than that is the last (an empty one is not taken). Chunks are taken in the
// order they were filled. Returns when the last chunk has been taken.
void relayChunks(std::size_t chunkSamples, const std::function<std::size_t(std::int16_t*)>& fill,
                 const std::function<void(const std::int16_t*, std::size_t)>& take);

}  // namespace tikora
