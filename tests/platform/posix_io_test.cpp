#include "posix_io.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <limits.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include "files.h"
#include "temp_dir.h"

namespace tikora {
namespace {

// The bytes of `pieces`, one after the other.
std::string joined(const std::vector<Piece>& pieces) {
  std::string all;
  for (const Piece& p : pieces) all.append(static_cast<const char*>(p.data), p.size);
  return all;
}

TEST(GatheredWrite, MorePiecesThanOneCallTakes) {
  test::TempWorkingDir dir;
  std::string bytes;
  for (int i = 0; i < 3 * IOV_MAX + 7; ++i) bytes += static_cast<char>('a' + i % 26);
  std::vector<Piece> pieces;
  for (const char& c : bytes) pieces.push_back({&c, 1});
  pieces.push_back({nullptr, 0});  // an empty piece anywhere is fine
  const int fd = ::open("out", O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0);
  EXPECT_TRUE(writeFullyGathered(fd, pieces));
  ::close(fd);
  EXPECT_EQ(test::readAll("out"), bytes);
}

void ignoreSignal(int) {}

// A pipe that takes a few bytes at a time, and a signal that keeps
// interrupting the writer: writev then returns after part of a piece, and
// the write must go on exactly where it stopped.
TEST(GatheredWrite, ResumesInsideAPieceAfterAPartialWrite) {
  struct sigaction action {};
  action.sa_handler = ignoreSignal;  // no SA_RESTART: writev returns early
  struct sigaction previous {};
  ASSERT_EQ(::sigaction(SIGUSR1, &action, &previous), 0);

  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  ::fcntl(fds[1], F_SETPIPE_SZ, 4096);

  // Every byte differs from its neighbours, so that a write resumed anywhere
  // but exactly after the written bytes changes what arrives.
  std::vector<std::string> storage;
  for (int i = 0; i < 400; ++i) {
    std::string piece(997 + i % 13, '\0');
    for (std::size_t k = 0; k < piece.size(); ++k)
      piece[k] = static_cast<char>((i * 131 + static_cast<int>(k) * 7) % 251);
    storage.push_back(piece);
  }
  std::vector<Piece> pieces;
  for (const std::string& s : storage) pieces.push_back({s.data(), s.size()});
  const std::string expected = joined(pieces);

  std::atomic<bool> done = false;
  bool ok = false;
  pthread_t writerThread{};
  std::atomic<bool> started = false;
  std::thread writer([&] {
    writerThread = ::pthread_self();
    started = true;
    ok = writeFullyGathered(fds[1], pieces);
    ::close(fds[1]);
    done = true;
  });
  while (!started) std::this_thread::yield();
  std::thread interrupter([&] {
    while (!done) {
      ::pthread_kill(writerThread, SIGUSR1);
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  });
  std::string got;
  char chunk[333];
  ssize_t n;
  while ((n = ::read(fds[0], chunk, sizeof chunk)) != 0) {
    if (n > 0) got.append(chunk, static_cast<std::size_t>(n));
  }
  interrupter.join();  // stops once the writer is done, before it is joined
  writer.join();
  ::close(fds[0]);
  ::sigaction(SIGUSR1, &previous, nullptr);

  EXPECT_TRUE(ok);
  EXPECT_EQ(got.size(), expected.size());
  EXPECT_TRUE(got == expected);
}

}  // namespace
}  // namespace tikora
