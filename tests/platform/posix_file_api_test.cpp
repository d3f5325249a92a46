/*
 * Tests PosixFileApi against a real file system. create opens a file for writing and empties any
 * existing one; write, writePieces and seekFromStart put data into it; close and remove finish the
 * job. After a failing call, lastError gives the errno code, and several tests check it against
 * one exact value. Each test makes a TempWorkingDir so that relative names such as a.wav land in a
 * fresh directory. The full-disk test mounts a small disk instead, and skips when it cannot get
 * one.
 */
#include "posix_file_api.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "files.h"
#include "small_disk.h"
#include "temp_dir.h"

namespace tikora {
namespace {

namespace fs = std::filesystem;

using test::readAll;
using test::writeFile;

// The older, longer content must be gone, so create truncates. Seeking to 6 and writing W replaces
// only the w of world, leaving exactly 11 bytes.
TEST(PosixFileApi, CreatesReplacesWritesAndSeeks) {
  test::TempWorkingDir dir;
  writeFile("a.wav", "an older and longer content");
  PosixFileApi api;
  const FileHandle h = api.create("a.wav");
  ASSERT_NE(h, kInvalidHandle);
  EXPECT_TRUE(api.write(h, "hello world", 11));
  EXPECT_TRUE(api.seekFromStart(h, 6));
  EXPECT_TRUE(api.write(h, "W", 1));
  // others may read the file while it is open
  EXPECT_EQ(readAll("a.wav"), "hello World");
  EXPECT_TRUE(api.close(h));
  EXPECT_EQ(readAll("a.wav"), "hello World");
}

TEST(PosixFileApi, PiecesAreWrittenInOrder) {
  test::TempWorkingDir dir;
  PosixFileApi api;
  const FileHandle h = api.create("a.wav");
  const std::string big(3000000, 'x');  // more than one request may carry
  // The empty pieces at the start, middle and end must be skipped without ending the write.
  const Piece pieces[] = {{"ab", 2}, {"", 0}, {big.data(), big.size()}, {"cd", 2}, {"", 0}};
  EXPECT_TRUE(api.writePieces(h, pieces));
  // An empty piece list and a zero-length write both count as success.
  EXPECT_TRUE(api.writePieces(h, {}));
  EXPECT_TRUE(api.write(h, "", 0));
  EXPECT_TRUE(api.close(h));
  // The result is 3000004 bytes, in piece order.
  EXPECT_EQ(readAll("a.wav"), "ab" + big + "cd");
}

TEST(PosixFileApi, ASecondWriterIsRefusedAndTheFileKept) {
  test::TempWorkingDir dir;
  PosixFileApi api;
  const FileHandle first = api.create("a.wav");
  ASSERT_TRUE(api.write(first, "kept", 4));
  // The second create is refused while the first handle is open, and either code is accepted. The
  // refusal must not empty the file, which still reads kept.
  EXPECT_EQ(api.create("a.wav"), kInvalidHandle);
  EXPECT_TRUE(api.lastError() == EAGAIN || api.lastError() == EACCES) << api.lastError();
  EXPECT_TRUE(api.close(first));
  EXPECT_EQ(readAll("a.wav"), "kept");
}

TEST(PosixFileApi, ReadOnlyMarkIsHonouredForEveryUser) {
  test::TempWorkingDir dir;
  writeFile("a.wav", "old");
  // No write bit is left for anyone.
  fs::permissions("a.wav", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  PosixFileApi api;
  // The superuser is not stopped by permission bits, so when run as root this refusal must come
  // from create itself. The file is also left untruncated.
  EXPECT_EQ(api.create("a.wav"), kInvalidHandle);
  EXPECT_EQ(api.lastError(), EACCES);
  EXPECT_EQ(readAll("a.wav"), "old");
}

// Any one write bit, whoever it is for, means the file is not marked
// read-only; whether this user may write it is the system's to say.
TEST(PosixFileApi, OneWriteBitIsNoReadOnlyMark) {
  // Without root, the group or others write bit alone would be refused by the system itself, which
  // would hide whether create honoured the mark.
  if (::geteuid() != 0) GTEST_SKIP() << "only the superuser writes past the other bits";
  test::TempWorkingDir dir;
  for (const auto bit : {fs::perms::owner_write, fs::perms::group_write, fs::perms::others_write}) {
    writeFile("a.wav", "old");
    fs::permissions("a.wav", fs::perms::owner_read | bit);
    PosixFileApi api;
    const FileHandle h = api.create("a.wav");
    ASSERT_NE(h, kInvalidHandle) << api.lastError();
    EXPECT_TRUE(api.close(h));
    // The open succeeded, so the old content was truncated to nothing.
    EXPECT_EQ(readAll("a.wav"), "");
  }
}

TEST(PosixFileApi, ADirectoryCannotBeCreatedOver) {
  test::TempWorkingDir dir;
  fs::create_directory("a.wav");
  PosixFileApi api;
  // It fails with EISDIR rather than replacing the directory.
  EXPECT_EQ(api.create("a.wav"), kInvalidHandle);
  EXPECT_EQ(api.lastError(), EISDIR);
}

TEST(PosixFileApi, AFullDiskFailsTheWriteWithItsCode) {
  // 64 << 10 is 65536 bytes, so the 1 << 20 = 1048576-byte write below cannot fit.
  test::SmallDisk disk(64 << 10);
  if (!disk.mounted()) GTEST_SKIP() << disk.reason();
  PosixFileApi api;
  const std::string name = (disk.path() / "a.wav").string();
  const FileHandle h = api.create(name);
  ASSERT_NE(h, kInvalidHandle) << api.lastError();
  const std::string big(1 << 20, 'x');
  EXPECT_FALSE(api.write(h, big.data(), big.size()));
  EXPECT_EQ(api.lastError(), ENOSPC);
  // Close and remove must still succeed after the failed write.
  EXPECT_TRUE(api.close(h));
  EXPECT_TRUE(api.remove(name));
  EXPECT_FALSE(fs::exists(name));
}

TEST(PosixFileApi, ClosingABadHandleFails) {
  PosixFileApi api;
  // 987654 is taken to be a descriptor this process does not have open.
  EXPECT_FALSE(api.close(987654));
  EXPECT_EQ(api.lastError(), EBADF);
}

}  // namespace
}  // namespace tikora
