/*
 * Runs fill on a new thread and take on the caller's, passing chunks through two buffers in turn
 * so one is filled while the other is taken. Each buffer's full flag, under the mutex, tells whose
 * turn it is. A chunk shorter than chunkSamples is the last for both sides. When the total is a
 * whole number of chunks, a final fill of 0 ends the relay, and that empty chunk never reaches
 * take.
 */
#include "chunk_relay.h"

#include <array>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace tikora {

void relayChunks(std::size_t chunkSamples, const std::function<std::size_t(std::int16_t*)>& fill,
                 const std::function<void(const std::int16_t*, std::size_t)>& take) {
  struct Buffer {
    std::vector<std::int16_t> samples;
    std::size_t count = 0;
    bool full = false;
  };
  std::array<Buffer, 2> buffers;
  for (Buffer& b : buffers) b.samples.resize(chunkSamples);
  std::mutex mutex;
  std::condition_variable changed;

  std::thread producer([&] {
    for (std::size_t k = 0;; k ^= 1) {
      Buffer& b = buffers[k];
      {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&b] { return !b.full; });
      }
      // Filled outside the lock, so filling and taking overlap.
      const std::size_t count = fill(b.samples.data());
      {
        std::lock_guard lock(mutex);
        b.count = count;
        b.full = true;
      }
      changed.notify_all();
      if (count < chunkSamples) return;
    }
  });
  for (std::size_t k = 0;; k ^= 1) {
    Buffer& b = buffers[k];
    {
      std::unique_lock lock(mutex);
      changed.wait(lock, [&b] { return b.full; });
    }
    const std::size_t count = b.count;
    if (count > 0) take(b.samples.data(), count);
    {
      std::lock_guard lock(mutex);
      b.full = false;
    }
    changed.notify_all();
    if (count < chunkSamples) break;
  }
  producer.join();
}

}  // namespace tikora
