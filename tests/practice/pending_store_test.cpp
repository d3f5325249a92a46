// The pending file's writes through the file store, on real files: the new
// text reaches the disk before it takes the file's name, the name reaches
// it with the folder, and a write that fails leaves the old file and
// nothing else. fsync() and rename() are this program's own, which note
// each call and then make it.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "files.h"
#include "pending_file.h"
#include "posix_file_store.h"
#include "records.h"
#include "temp_dir.h"

namespace {

std::vector<std::string>& calls() {
  static std::vector<std::string> list;
  return list;
}

std::string pathOfDescriptor(int fd) {
  char target[4096];
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t n = ::readlink(link.c_str(), target, sizeof target);
  return n > 0 ? std::filesystem::path(std::string(target, std::size_t(n))).filename().string()
               : std::string("?");
}

}  // namespace

extern "C" int fsync(int fd) {
  calls().push_back("fsync " + pathOfDescriptor(fd));
  return static_cast<int>(::syscall(SYS_fsync, fd));
}

extern "C" int rename(const char* from, const char* to) {
  using Rename = int (*)(const char*, const char*);
  static const auto next = reinterpret_cast<Rename>(::dlsym(RTLD_NEXT, "rename"));
  calls().push_back("rename " + std::filesystem::path(from).filename().string() + " " +
                    std::filesystem::path(to).filename().string());
  return next(from, to);
}

namespace tikora {
namespace {

PendingSet pendingOf(int count) {
  PendingSet pending;
  for (int n = 0; n < count; ++n)
    pending.results.push_back({"id" + std::to_string(n), test::exercise(5, 50, n % 3)});
  return pending;
}

// What is in the folder besides the pending file.
std::vector<std::string> othersIn(const std::filesystem::path& folder) {
  std::vector<std::string> others;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().filename() != "risultati-in-attesa.txt")
      others.push_back(entry.path().filename().string());
  return others;
}

TEST(PendingStore, TheTextIsFlushedBeforeTheRenameAndTheFolderAfterIt) {
  test::TempWorkingDir dir;
  const std::string folderName = dir.path().filename().string();
  PosixFileStore store;
  calls().clear();
  ASSERT_TRUE(
      writePendingFile(store, (dir.path() / "risultati-in-attesa.txt").string(), pendingOf(2))
          .ok());
  // The temporary's name is the one renamed.
  std::string temporary;
  for (const std::string& call : calls())
    if (call.starts_with("rename ")) temporary = call.substr(7, call.find(' ', 7) - 7);
  ASSERT_TRUE(temporary.starts_with("risultati-in-attesa.txt.")) << testing::PrintToString(calls());
  const std::vector<std::string> expected = {"fsync " + temporary,
                                             "rename " + temporary + " risultati-in-attesa.txt",
                                             "fsync " + folderName};
  EXPECT_EQ(calls(), expected);
  EXPECT_EQ(test::readAll((dir.path() / "risultati-in-attesa.txt").string()),
            pendingText(pendingOf(2)));
}

TEST(PendingStore, AWriteThatFailsLeavesTheOldFileAndNoTemporary) {
  test::TempWorkingDir dir;
  PosixFileStore store;
  const std::string path = (dir.path() / "risultati-in-attesa.txt").string();
  ASSERT_TRUE(writePendingFile(store, path, pendingOf(1)).ok());
  const std::string before = test::readAll(path);
  // A file size limit far below the new text: the write fails part way.
  struct rlimit saved {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  small.rlim_cur = before.size() / 2;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const HistoryStatus status = writePendingFile(store, path, pendingOf(50));
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);
  EXPECT_EQ(status.problem, HistoryProblem::Unavailable);
  EXPECT_NE(status.detail.find(path), std::string::npos) << status.detail;
  EXPECT_EQ(test::readAll(path), before);
  EXPECT_EQ(othersIn(dir.path()), std::vector<std::string>{});
}

}  // namespace
}  // namespace tikora
