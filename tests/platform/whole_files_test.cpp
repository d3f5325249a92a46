/*
 * Tests the file-placement helpers. temporaryName puts a hidden ".parziale" name beside a target.
 * keepAll moves a set of pending files onto their targets together, either all or none. checkPlace
 * tells what kind of thing stands at a path. Each test gets a fresh folder under the system temp
 * directory, named by pid and test name. contents() snapshots that folder's top level, so a test
 * can compare the state before and after a failed keepAll.
 */
#include "whole_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace tikora {
namespace {

namespace fs = std::filesystem;

class WholeFilesTest : public testing::Test {
 protected:
  void SetUp() override {
    // The pid and test name keep concurrent runs and separate tests from sharing a folder.
    folder_ =
        fs::temp_directory_path() / ("whole-files-" + std::to_string(::getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears anything left by an earlier run of the same test that stopped before TearDown.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string at(const std::string& name) const { return (folder_ / name).string(); }
  void put(const std::string& name, const std::string& text) {
    std::ofstream(at(name), std::ios::binary) << text;
  }
  // Every regular file of the folder with what it holds; "/" for a folder.
  std::map<std::string, std::string> contents() const {
    std::map<std::string, std::string> out;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      std::ostringstream text;
      // Not recursive: a folder standing in a target's place shows up only as "/".
      if (entry.is_directory())
        text << '/';
      else
        text << std::ifstream(entry.path(), std::ios::binary).rdbuf();
      out[entry.path().filename().string()] = text.str();
    }
    return out;
  }
  // The pair's order matters: the key file is second, so a failure index of 1 refers to it.
  std::array<PendingFile, 2> pair() const {
    return {PendingFile{temporaryName(at("x.wav")), at("x.wav")},
            PendingFile{temporaryName(at("x.chiave.txt")), at("x.chiave.txt")}};
  }

  fs::path folder_;
};

TEST_F(WholeFilesTest, TemporaryNamesAreHiddenBesideTheFile) {
  EXPECT_EQ(temporaryName("a/b/x.wav"), "a/b/.x.wav.parziale");
  EXPECT_EQ(temporaryName("x.wav"), ".x.wav.parziale");
}

// Both new files take the old ones' places, with their permission bits.
TEST_F(WholeFilesTest, ReplacesBothTogether) {
  put("x.wav", "old sound");
  put("x.chiave.txt", "old key");
  ::chmod(at("x.wav").c_str(), 0640);
  put(".x.wav.parziale", "new sound");
  put(".x.chiave.txt.parziale", "new key");
  EXPECT_EQ(keepAll(pair(), Existing::Replace), 0);
  EXPECT_EQ(contents(), (std::map<std::string, std::string>{{"x.wav", "new sound"},
                                                            {"x.chiave.txt", "new key"}}));
  struct stat st {};
  ::stat(at("x.wav").c_str(), &st);
  // The replacing file takes the old file's 0640 bits, not its own default mode.
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// When the second name cannot be given, the first goes back to what it
// was and nothing new is left, whether the first replaced a file or not.
TEST_F(WholeFilesTest, GivesBackTheFirstWhenTheSecondFails) {
  for (const bool oldSound : {true, false}) {
    SCOPED_TRACE(oldSound);
    fs::remove_all(folder_);
    // A folder in the key file's place makes the second replacement fail with EISDIR.
    fs::create_directories(folder_ / "x.chiave.txt");
    if (oldSound) put("x.wav", "old sound");
    const auto before = contents();
    put(".x.wav.parziale", "new sound");
    put(".x.chiave.txt.parziale", "new key");
    std::size_t failed = 0;
    EXPECT_EQ(keepAll(pair(), Existing::Replace, &failed), EISDIR);
    EXPECT_EQ(failed, 1u);
    // The snapshot was taken before the temporaries were written. Equality therefore means the old
    // sound is back (or there is still no sound) and both temporaries are gone.
    EXPECT_EQ(contents(), before);
  }
}

// A read-only file is never replaced, and Existing::Keep replaces nothing.
TEST_F(WholeFilesTest, NeverReplacesWhatItMustKeep) {
  for (const Existing existing : {Existing::Replace, Existing::Keep}) {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    put("x.wav", "old sound");
    put("x.chiave.txt", "old key");
    // Under Replace, the read-only key file must give EACCES. Under Keep, existing files give
    // EEXIST. Either way the sound file is left untouched too.
    if (existing == Existing::Replace) ::chmod(at("x.chiave.txt").c_str(), 0444);
    const auto before = contents();
    put(".x.wav.parziale", "new sound");
    put(".x.chiave.txt.parziale", "new key");
    EXPECT_EQ(keepAll(pair(), existing), existing == Existing::Replace ? EACCES : EEXIST);
    EXPECT_EQ(contents(), before);
  }
}

TEST_F(WholeFilesTest, TellsWhatStandsInTheWay) {
  put("plain", "x");
  put("read-only", "x");
  ::chmod(at("read-only").c_str(), 0444);
  fs::create_directory(folder_ / "folder");
  fs::create_symlink("plain", folder_ / "link");
  ::mkfifo(at("fifo").c_str(), 0644);
  EXPECT_EQ(checkPlace(at("absent")).obstacle, Obstacle::None);
  EXPECT_EQ(checkPlace(at("plain")).obstacle, Obstacle::None);
  EXPECT_EQ(checkPlace(at("read-only")).obstacle, Obstacle::ReadOnly);
  EXPECT_EQ(checkPlace(at("folder")).obstacle, Obstacle::Folder);
  // The link is reported as a link, not followed: its target "plain" would report None.
  EXPECT_EQ(checkPlace(at("link")).obstacle, Obstacle::Link);
  EXPECT_EQ(checkPlace(at("fifo")).obstacle, Obstacle::Special);
  // A path below a regular file cannot be reached. That is reported as System, carrying the errno
  // ENOTDIR.
  const PlaceCheck unreachable = checkPlace(at("plain/below"));
  EXPECT_EQ(unreachable.obstacle, Obstacle::System);
  EXPECT_EQ(unreachable.code, ENOTDIR);
}

}  // namespace
}  // namespace tikora
