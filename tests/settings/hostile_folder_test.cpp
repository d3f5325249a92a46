// The exercise and the settings file in a hostile working folder: a link, a
// FIFO, a directory or a device in their place is refused and left as it is,
// nothing is read or written through a link, and nothing waits.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "files.h"
#include "generator.h"
#include "posix_file_api.h"
#include "posix_file_store.h"
#include "recording_view.h"
#include "scripted_random.h"
#include "session.h"
#include "settings_file.h"
#include "temp_dir.h"

namespace tikora {
namespace {

namespace fs = std::filesystem;

using test::readAll;
using test::writeFile;

// A fault that would wait for ever kills the test program instead.
class Watchdog {
 public:
  explicit Watchdog(unsigned seconds) { ::alarm(seconds); }
  ~Watchdog() { ::alarm(0); }
};

// Precious data beside the folder's files; it reads as valid settings, so
// that settings read through a link would show.
constexpr const char* kVictim = "precious.txt";
constexpr const char* kVictimText = "40\r\n10\r\n600\r\n3\r\n 44100 \r\n 30000 \r\n";
// Where a dangling link points.
constexpr const char* kNowhere = "elsewhere.txt";

enum class Kind { linkToVictim, danglingLink, fifo, fifoHeldOpen, directory, device, linkToZero };

struct HostileCase {
  const char* label;
  Kind kind;
};

void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.label; }

// Puts the hostile thing in the place of `name`; returns a descriptor that
// must stay open for the case (the FIFO's other end), or -1. Empty reason
// when it could be made.
int makeHostile(Kind kind, const char* name, std::string& reason) {
  switch (kind) {
    case Kind::linkToVictim:
      fs::create_symlink(kVictim, name);
      break;
    case Kind::danglingLink:
      fs::create_symlink(kNowhere, name);
      break;
    case Kind::fifo:
    case Kind::fifoHeldOpen:
      if (::mkfifo(name, 0666) != 0) reason = std::strerror(errno);
      // Both ends open at once: a reader for a writer and the other way round.
      if (kind == Kind::fifoHeldOpen) return ::open(name, O_RDWR | O_CLOEXEC);
      break;
    case Kind::directory:
      fs::create_directory(name);
      break;
    case Kind::device:  // the same device as /dev/zero
      if (::mknod(name, S_IFCHR | 0666, ::makedev(1, 5)) != 0)
        reason = std::string("cannot make a device node: ") + std::strerror(errno);
      break;
    case Kind::linkToZero:
      fs::create_symlink("/dev/zero", name);
      break;
  }
  return -1;
}

// What an entry is, as lstat() and readlink() tell: kind and link target.
std::string describe(const char* name) {
  const fs::file_status s = fs::symlink_status(name);
  std::string d = std::to_string(static_cast<int>(s.type()));
  if (fs::is_symlink(s)) d += " -> " + fs::read_symlink(name).string();
  return d;
}

std::vector<std::string> entries() {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(".")) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

class HostileFolder : public ::testing::TestWithParam<HostileCase> {
 protected:
  // Makes the hostile `name` beside the victim; false when this machine
  // cannot make it (the test is then skipped).
  bool prepare(const char* name) {
    writeFile(kVictim, kVictimText);
    std::string reason;
    held_ = makeHostile(GetParam().kind, name, reason);
    if (!reason.empty()) return false;
    before_ = describe(name);
    entriesBefore_ = entries();
    return true;
  }

  void TearDown() override {
    if (held_ >= 0) ::close(held_);
  }

  // The hostile thing, the victim and the folder are as they were.
  void expectUntouched(const char* name) {
    EXPECT_EQ(describe(name), before_);
    EXPECT_TRUE(readAll(kVictim) == kVictimText) << "the victim was written";
    EXPECT_FALSE(fs::exists(fs::symlink_status(kNowhere)));
    EXPECT_EQ(entries(), entriesBefore_);
  }

  Sessione session() {
    return Sessione(shared, header, rnd, store, view, view, [this] { ++ends; });
  }

  Watchdog watchdog{20};
  test::TempWorkingDir dir;
  std::vector<std::string> log;
  Modulo1 shared;
  Intestazione header;
  test::ScriptedRandom rnd;
  PosixFileStore store;
  test::RecordingView view{log};
  int ends = 0;

 private:
  int held_ = -1;
  std::string before_;
  std::vector<std::string> entriesBefore_;
};

TEST_P(HostileFolder, TheExerciseIsRefusedAndTheThingInItsPlaceKept) {
  if (!prepare(kAudioFile)) GTEST_SKIP() << "cannot make this case here";
  PosixFileApi files;
  Generator generator(shared, files, rnd);
  generator.intestazione().riempi();
  view.fields[1] = "1";
  generator.trx_Click(view);
  EXPECT_EQ(view.status, "Errore nella creazione del file");
  EXPECT_FALSE(files.remove(kAudioFile));

  // the exit sequence deletes only a regular exercise file
  Sessione s = session();
  s.esci_Click();
  EXPECT_EQ(ends, 1);
  fs::remove(kSettingsFile);
  expectUntouched(kAudioFile);
}

TEST_P(HostileFolder, TheSettingsAreNeitherReadNorSaved) {
  if (!prepare(kSettingsFile)) GTEST_SKIP() << "cannot make this case here";
  Sessione s = session();
  s.Form_Load();
  EXPECT_EQ(view.fields, (std::array<std::string, 4>{"35", "48", "750", "5"}));
  EXPECT_EQ(shared.fcamp, 11025);
  EXPECT_EQ(shared.ampiezza, 20000);

  view.fields[0] = "60";
  s.esci_Click();
  EXPECT_EQ(ends, 1);
  expectUntouched(kSettingsFile);
}

INSTANTIATE_TEST_SUITE_P(Table, HostileFolder,
                         ::testing::Values(HostileCase{"link_to_a_victim", Kind::linkToVictim},
                                           HostileCase{"dangling_link", Kind::danglingLink},
                                           HostileCase{"fifo", Kind::fifo},
                                           HostileCase{"fifo_held_open", Kind::fifoHeldOpen},
                                           HostileCase{"directory", Kind::directory},
                                           HostileCase{"device", Kind::device},
                                           HostileCase{"link_to_dev_zero", Kind::linkToZero}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(HostileFolderHardLink, AHardLinkedExerciseIsReplacedAsBefore) {
  test::TempWorkingDir dir;
  writeFile("other.wav", "the other name's data");
  fs::create_hard_link("other.wav", kAudioFile);
  PosixFileApi files;
  const FileHandle h = files.create(kAudioFile);
  ASSERT_NE(h, kInvalidHandle) << files.lastError();
  EXPECT_TRUE(files.write(h, "RIFF", 4));
  EXPECT_TRUE(files.close(h));
  EXPECT_EQ(readAll("other.wav"), "RIFF");
}

}  // namespace
}  // namespace tikora
