// Leftovers of ended runs in the temporary folder go at the next start;
// a folder whose run still holds its lock stays.
#include "instance_folder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include <QDir>
#include <filesystem>

#include "files.h"
#include "temp_dir.h"

namespace tikora {
namespace {

namespace fs = std::filesystem;

QString q(const fs::path& p) { return QString::fromStdString(p.string()); }

fs::path folderWithAudio(const fs::path& parent, const char* name) {
  const fs::path folder = parent / name;
  fs::create_directory(folder);
  test::writeFile(folder / "esercizio.wav", std::string(1000, 'x'));
  return folder;
}

void age(const fs::path& folder, int seconds) {
  const struct utimbuf times = {time(nullptr) - seconds, time(nullptr) - seconds};
  ASSERT_EQ(::utime(folder.c_str(), &times), 0);
}

TEST(InstanceFolders, OnlyThoseOfEndedRunsAreRemoved) {
  test::TempWorkingDir dir;
  const fs::path top = dir.path();
  // A running program: the lock is held by another process.
  const fs::path running = folderWithAudio(top, "prova-aaaaaa");
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    InstanceFolderLock lock;
    const char answer = lock.lock(q(running)) ? 'y' : 'n';
    if (::write(ready[1], &answer, 1) != 1) _exit(1);
    ::pause();
    _exit(0);
  }
  struct Reaper {
    pid_t pid;
    ~Reaper() {
      if (pid < 0) return;
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
  } reaper{child};
  char answer = 0;
  ASSERT_EQ(::read(ready[0], &answer, 1), 1);
  ASSERT_EQ(answer, 'y');
  // This run's own folder, locked here.
  const fs::path own = folderWithAudio(top, "prova-bbbbbb");
  InstanceFolderLock ownLock;
  ASSERT_TRUE(ownLock.lock(q(own)));
  // A run that ended: its lock file is there, nobody holds it.
  const fs::path ended = folderWithAudio(top, "prova-cccccc");
  {
    InstanceFolderLock gone;
    ASSERT_TRUE(gone.lock(q(ended)));
  }
  // Without a lock file: an old one goes, a fresh one (a run just starting)
  // stays.
  const fs::path old = folderWithAudio(top, "prova-dddddd");
  age(old, 3600);
  const fs::path fresh = folderWithAudio(top, "prova-eeeeee");
  // Other names are not this program's.
  const fs::path other = folderWithAudio(top, "prova-fffffff");
  age(other, 3600);
  const fs::path another = folderWithAudio(top, "altro-gggggg");
  age(another, 3600);

  EXPECT_EQ(removeLeftoverFolders(q(top), QStringLiteral("prova-")), 2);
  EXPECT_TRUE(fs::exists(running / "esercizio.wav"));
  EXPECT_TRUE(fs::exists(own / "esercizio.wav"));
  EXPECT_FALSE(fs::exists(ended));
  EXPECT_FALSE(fs::exists(old));
  EXPECT_TRUE(fs::exists(fresh));
  EXPECT_TRUE(fs::exists(other));
  EXPECT_TRUE(fs::exists(another));

  // Once the running program ends, its folder goes too.
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  reaper.pid = -1;
  EXPECT_EQ(removeLeftoverFolders(q(top), QStringLiteral("prova-")), 1);
  EXPECT_FALSE(fs::exists(running));
  EXPECT_TRUE(fs::exists(own));
}

}  // namespace
}  // namespace tikora
