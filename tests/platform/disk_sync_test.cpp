// Files replaced whole survive a crash: each new file is flushed to the disk
// before it takes its name, and its folder after, so that the name never
// stands for a file the disk does not hold yet. Seen through the flushes'
// watch, with what the names held at each flush.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "posix_file_store.h"
#include "posix_io.h"
#include "whole_files.h"

namespace tikora {
namespace {

namespace fs = std::filesystem;

struct Flush {
  std::string path;      // what was flushed
  std::string contents;  // what it held, "/" for a folder
  std::string names;     // what the watched names held then, "-" for none
};

std::vector<Flush> flushes;
std::vector<fs::path> watched;

std::string held(const fs::path& path) {
  if (fs::is_directory(path)) return "/";
  if (!fs::exists(path)) return "-";
  std::ostringstream text;
  text << std::ifstream(path, std::ios::binary).rdbuf();
  return text.str();
}

void recordFlush(int fd) {
  const fs::path path = fs::read_symlink("/proc/self/fd/" + std::to_string(fd));
  Flush flush{path.string(), held(path), ""};
  for (const fs::path& name : watched) flush.names += (flush.names.empty() ? "" : " ") + held(name);
  flushes.push_back(flush);
}

class DiskSyncTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::canonical(fs::temp_directory_path()) /
              ("disk-sync-" + std::to_string(::getpid()) + "-" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    flushes.clear();
    watchDiskSyncs(recordFlush);
  }
  void TearDown() override {
    watchDiskSyncs(nullptr);
    watched.clear();
    fs::remove_all(folder_);
  }
  std::string at(const std::string& name) const { return (folder_ / name).string(); }
  void put(const std::string& name, const std::string& text) {
    std::ofstream(at(name), std::ios::binary) << text;
  }

  fs::path folder_;
};

TEST_F(DiskSyncTest, TheFileStoreFlushesTheNewFileBeforeTheRenameAndTheFolderAfter) {
  put("impostazioni.conf", "old");
  watched = {at("impostazioni.conf")};
  PosixFileStore store;
  ASSERT_EQ(store.replace(at("impostazioni.conf"), "new").problem, FileProblem::None);
  ASSERT_EQ(flushes.size(), 2u);
  EXPECT_EQ(fs::path(flushes[0].path).parent_path(), folder_);
  EXPECT_TRUE(fs::path(flushes[0].path).filename().string().starts_with("impostazioni.conf."));
  EXPECT_EQ(flushes[0].contents, "new");
  EXPECT_EQ(flushes[0].names, "old");
  EXPECT_EQ(flushes[1].path, folder_.string());
  EXPECT_EQ(flushes[1].names, "new");
}

// Both files of an exercise are on the disk before either takes its name;
// the folder is flushed once both have.
TEST_F(DiskSyncTest, EveryFileOfASetIsFlushedBeforeAnyTakesItsName) {
  for (const Existing existing : {Existing::Keep, Existing::Replace}) {
    SCOPED_TRACE(existing == Existing::Keep ? "new names" : "replacing");
    flushes.clear();
    watched = {at("x.wav"), at("x.chiave.txt")};
    const std::string before = existing == Existing::Keep ? "- -" : "old sound old key";
    if (existing == Existing::Replace) {
      put("x.wav", "old sound");
      put("x.chiave.txt", "old key");
    }
    put(".x.wav.parziale", "sound");
    put(".x.chiave.txt.parziale", "key");
    const std::array<PendingFile, 2> files = {
        PendingFile{temporaryName(at("x.wav")), at("x.wav")},
        PendingFile{temporaryName(at("x.chiave.txt")), at("x.chiave.txt")}};
    ASSERT_EQ(keepAll(files, existing), 0);
    ASSERT_EQ(flushes.size(), 3u);
    for (std::size_t k = 0; k < 2; ++k) {
      EXPECT_EQ(flushes[k].path, files[k].temporary) << k;
      EXPECT_EQ(flushes[k].names, before) << k;
    }
    EXPECT_EQ(flushes[0].contents, "sound");
    EXPECT_EQ(flushes[1].contents, "key");
    EXPECT_EQ(flushes[2].path, folder_.string());
    EXPECT_EQ(flushes[2].names, "sound key");
    fs::remove(at("x.wav"));
    fs::remove(at("x.chiave.txt"));
  }
}

}  // namespace
}  // namespace tikora
