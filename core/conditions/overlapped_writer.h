#pragma once

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <thread>

namespace tikora {

// Hands chunks of samples to `write` on a thread of its own while the caller
// fills the next one: making a chunk and the system's copying of it into the
// file cost about the same, so the two together take little longer than
// either. A few chunks in all, whatever the length. The chunks are written in
// the order they are handed over, and `write` is only ever called from one
// thread at a time; without a thread (none could be started) each chunk is
// written at once.
class OverlappedWriter {
 public:
  using Write = std::function<void(const std::int16_t* samples, std::size_t count)>;

  // `first`, when set, runs on the writing thread before anything is written
  // (at once without a thread): work that can be done while the caller does
  // something else. chunk() waits for it and passes on what it threw.
  OverlappedWriter(std::size_t chunkSamples, Write write, std::function<void()> first = {});
  // Writes what was handed over and stops the thread.
  ~OverlappedWriter();
  OverlappedWriter(const OverlappedWriter&) = delete;
  OverlappedWriter& operator=(const OverlappedWriter&) = delete;

  // A chunk free to fill, once its last write is done.
  std::span<std::int16_t> chunk();
  // Hands over the first `count` samples of the chunk filled.
  void handOver(std::size_t count);
  // Waits for every chunk handed over to be written.
  void finish();

 private:
  void writeInTurn(const std::function<void()>& first);
  std::int16_t* start(std::size_t chunk);

  static constexpr std::size_t kChunks = 2;

  Write write_;
  std::size_t chunkSamples_;
  std::unique_ptr<std::int16_t[]> storage_;  // left unset: every sample is written before use
  std::size_t filling_ = 0;                  // the chunk the caller fills next
  std::mutex mutex_;
  std::condition_variable changed_;
  std::size_t count_[kChunks] = {};
  bool full_[kChunks] = {};
  bool finishing_ = false;
  bool firstDone_ = false;
  std::exception_ptr firstFailed_;
  std::thread writer_;
};

}  // namespace tikora
