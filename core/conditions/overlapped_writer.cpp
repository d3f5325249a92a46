#include "overlapped_writer.h"

#include <system_error>
#include <utility>

namespace tikora {
namespace {

// Each chunk starts well off a page boundary: the system copies a
// page-aligned chunk into its page-aligned cache several times more slowly
// (the loads and the stores alias).
constexpr std::size_t kOffPage = 1000;  // samples
// Samples in a page of memory (4 KiB, the smallest there is).
constexpr std::size_t kPageSamples = 4096 / sizeof(std::int16_t);

}  // namespace

OverlappedWriter::OverlappedWriter(std::size_t chunkSamples, Write write,
                                   std::function<void()> first)
    : write_(std::move(write)),
      chunkSamples_(chunkSamples),
      storage_(
          std::make_unique_for_overwrite<std::int16_t[]>(kChunks * (chunkSamples + kOffPage))) {
  try {
    writer_ = std::thread([this, first] { writeInTurn(first); });
  } catch (const std::system_error&) {
    // No thread: handOver writes each chunk itself.
    if (first) first();
    firstDone_ = true;
  }
}

OverlappedWriter::~OverlappedWriter() { finish(); }

std::span<std::int16_t> OverlappedWriter::chunk() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return firstDone_ && !full_[filling_]; });
  if (firstFailed_) std::rethrow_exception(std::exchange(firstFailed_, nullptr));
  return {start(filling_), chunkSamples_};
}

void OverlappedWriter::handOver(std::size_t count) {
  if (!writer_.joinable()) {
    write_(start(filling_), count);
    return;
  }
  {
    const std::scoped_lock lock(mutex_);
    count_[filling_] = count;
    full_[filling_] = true;
  }
  changed_.notify_all();
  filling_ = (filling_ + 1) % kChunks;
}

void OverlappedWriter::finish() {
  if (!writer_.joinable()) return;
  {
    const std::scoped_lock lock(mutex_);
    finishing_ = true;
  }
  changed_.notify_all();
  writer_.join();
}

std::int16_t* OverlappedWriter::start(std::size_t chunk) {
  return storage_.get() + chunk * (chunkSamples_ + kOffPage) + kOffPage;
}

void OverlappedWriter::writeInTurn(const std::function<void()>& first) {
  // The system gives the chunks' memory a page at a time, at its first
  // touch, and that costs: touched here, it is ready before the caller
  // fills the first chunk.
  const std::size_t samples = kChunks * (chunkSamples_ + kOffPage);
  for (std::size_t at = 0; at < samples; at += kPageSamples) storage_[at] = 0;
  std::exception_ptr failed;
  try {
    if (first) first();
  } catch (...) {
    failed = std::current_exception();
  }
  {
    const std::scoped_lock lock(mutex_);
    firstDone_ = true;
    firstFailed_ = failed;
  }
  changed_.notify_all();
  for (std::size_t turn = 0;; turn = (turn + 1) % kChunks) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this, turn] { return full_[turn] || finishing_; });
    if (!full_[turn]) return;  // finishing, and every chunk handed over is written
    const std::size_t count = count_[turn];
    lock.unlock();
    write_(start(turn), count);
    lock.lock();
    full_[turn] = false;
    lock.unlock();
    changed_.notify_all();
  }
}

}  // namespace tikora
