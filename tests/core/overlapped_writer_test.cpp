#include "conditions/overlapped_writer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace tikora {
namespace {

// Chunks of every length up to a full one, each sample its running number:
// whatever the writer's pace, the file gets every sample once, in order.
TEST(OverlappedWriter, WritesEveryChunkInTheOrderHandedOver) {
  for (const bool slowWriter : {false, true}) {
    SCOPED_TRACE(slowWriter ? "slow writer" : "fast writer");
    std::vector<std::int16_t> file;
    std::int16_t next = 0;
    {
      OverlappedWriter writer(64, [&](const std::int16_t* samples, std::size_t count) {
        if (slowWriter) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        file.insert(file.end(), samples, samples + count);
      });
      for (std::size_t count : {64, 1, 63, 64, 0, 17, 64, 2}) {
        const std::span<std::int16_t> chunk = writer.chunk();
        ASSERT_EQ(chunk.size(), 64u);
        for (std::size_t k = 0; k < count; ++k) chunk[k] = next++;
        writer.handOver(count);
      }
      if (slowWriter) {  // else the end of the scope finishes
        writer.finish();
        EXPECT_EQ(file.size(), static_cast<std::size_t>(next));
      }
    }
    ASSERT_EQ(file.size(), static_cast<std::size_t>(next));
    for (std::size_t k = 0; k < file.size(); ++k) ASSERT_EQ(file[k], static_cast<std::int16_t>(k));
  }
}

// The work handed to the writing thread is done before the first chunk is
// given out, and what it throws comes out of chunk().
TEST(OverlappedWriter, TheFirstWorkIsDoneBeforeTheFirstChunk) {
  bool done = false;
  std::vector<std::int16_t> file;
  {
    OverlappedWriter writer(
        4,
        [&](const std::int16_t* samples, std::size_t count) {
          file.insert(file.end(), samples, samples + count);
        },
        [&] {
          std::this_thread::sleep_for(std::chrono::milliseconds(20));
          done = true;
        });
    const std::span<std::int16_t> chunk = writer.chunk();
    EXPECT_TRUE(done);
    chunk[0] = 7;
    writer.handOver(1);
  }
  EXPECT_EQ(file, std::vector<std::int16_t>{7});

  OverlappedWriter failing(
      4, [](const std::int16_t*, std::size_t) {}, [] { throw std::runtime_error("no room"); });
  EXPECT_THROW(failing.chunk(), std::runtime_error);
}

}  // namespace
}  // namespace tikora
