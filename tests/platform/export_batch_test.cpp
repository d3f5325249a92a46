#include "export_batch.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <set>

namespace tikora {
namespace {

namespace fs = std::filesystem;

class ExportBatchTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ =
        fs::temp_directory_path() / ("export-batch-" + std::to_string(::getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  void touch(const std::string& path) { std::ofstream(path) << "x"; }
  std::set<std::string> names() const {
    std::set<std::string> out;
    for (const auto& entry : fs::directory_iterator(folder_))
      out.insert(entry.path().filename().string());
    return out;
  }
  // Writes the exercise's two files as an export does.
  void write(const ExportBatch::Files& files) {
    touch(files.audioTemporary);
    touch(files.keyTemporary);
  }

  fs::path folder_;
};

// Names of files already there, whole or half a set, are never taken.
TEST_F(ExportBatchTest, PassesOverNamesInUse) {
  touch(folder_ / "t-01.mp3");
  touch(folder_ / "t-02.chiave.txt");
  ExportBatch batch(folder_.string(), "t", "mp3");
  const ExportBatch::Files files = batch.next();
  EXPECT_EQ(files.audio, (folder_ / "t-03.mp3").string());
  EXPECT_EQ(files.key, (folder_ / "t-03.chiave.txt").string());
  EXPECT_EQ(fs::path(files.audioTemporary).parent_path(), folder_);
  EXPECT_NE(files.audioTemporary, files.audio);
}

// Kept exercises get their names; abandoning removes them and the one being
// written, and nothing that was there before.
TEST_F(ExportBatchTest, KeepsWholeSetsAndAbandonsThemAll) {
  touch(folder_ / "altro.txt");
  ExportBatch batch(folder_.string(), "t", "wav");
  for (int k = 0; k < 2; ++k) {
    write(batch.next());
    ASSERT_EQ(batch.keep(), 0);
  }
  EXPECT_EQ(names(), (std::set<std::string>{"altro.txt", "t-01.wav", "t-01.chiave.txt", "t-02.wav",
                                            "t-02.chiave.txt"}));
  write(batch.next());
  EXPECT_EQ(names().size(), 7u);
  batch.abandon();
  EXPECT_EQ(names(), std::set<std::string>{"altro.txt"});
}

// A set whose key is missing is not kept: neither file stays.
TEST_F(ExportBatchTest, HalfASetIsNotKept) {
  ExportBatch batch(folder_.string(), "t", "ogg");
  const ExportBatch::Files files = batch.next();
  touch(files.audioTemporary);
  EXPECT_EQ(batch.keep(), ENOENT);
  EXPECT_TRUE(names().empty());
  EXPECT_TRUE(batch.kept().empty());
}

}  // namespace
}  // namespace tikora
