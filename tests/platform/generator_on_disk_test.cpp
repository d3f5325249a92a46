// The generate command against the real file layer.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "generator.h"
#include "morse.h"
#include "posix_file_api.h"
#include "recording_view.h"
#include "scripted_random.h"
#include "small_disk.h"
#include "temp_dir.h"

namespace tikora {
namespace {

namespace fs = std::filesystem;

// The members are built in the order they are declared, so `shared`, `files` and `rnd` exist
// before `generator` takes them, and `log` before `view` holds it; `dir` comes first, and the
// full-disk test returns to `dir.path()` as its working folder. The constructor fills the
// generator's header through `riempi` before any test clicks.
class OnDisk : public ::testing::Test {
 protected:
  OnDisk() { generator.intestazione().riempi(); }
  test::TempWorkingDir dir;
  std::vector<std::string> log;
  PosixFileApi files;
  test::ScriptedRandom rnd;
  Modulo1 shared;
  Generator generator{shared, files, rnd};
  test::RecordingView view{log};
};

// The first click writes the default exercise. With every write bit removed, the next click must
// fail and leave the file's size unchanged. Once the owner's write bit is back, a click succeeds
// again and writes a 44-byte header plus 3306 bytes for each unit that `unitaTesto` counts in
// "00000 ".
TEST_F(OnDisk, ReadOnlyExerciseIsNotReplacedUntilTheMarkIsRemoved) {
  generator.trx_Click(view);
  ASSERT_EQ(view.status, "Stato: pronto");
  const auto size = fs::file_size(kAudioFile);
  fs::permissions(kAudioFile,
                  fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  view.fields[1] = "1";
  generator.trx_Click(view);
  EXPECT_EQ(view.status, "Errore nella creazione del file");
  EXPECT_EQ(fs::file_size(kAudioFile), size);
  fs::permissions(kAudioFile, fs::perms::owner_write, fs::perm_options::add);
  generator.trx_Click(view);
  EXPECT_EQ(view.status, "Stato: pronto");
  EXPECT_EQ(fs::file_size(kAudioFile),
            44 + static_cast<std::uintmax_t>(unitaTesto("00000 ")) * 3306);
}

// A 1 MiB disk cannot hold the exercise, so the write must stop with ENOSPC, shown in the status
// after two spaces, and leave neither the partial file nor its space behind. Where no such disk
// can be mounted, the test is skipped.
TEST_F(OnDisk, AFullDiskIsReportedWithItsCodeAndTheBrokenFileRemoved) {
  test::SmallDisk disk(1 << 20);  // the default exercise needs about 10 MB
  if (!disk.mounted()) GTEST_SKIP() << disk.reason();
  fs::current_path(disk.path());
  generator.trx_Click(view);
  EXPECT_EQ(view.status, "Stato: errore n.  " + std::to_string(ENOSPC));
  EXPECT_FALSE(fs::exists(kAudioFile));
  EXPECT_EQ(fs::space(".").available, fs::space(".").capacity) << "the disk is free again";
  // The working folder goes back to the temporary one before `disk` leaves scope, so the test does
  // not finish inside the small disk.
  fs::current_path(dir.path());
}

// A folder with the audio file's name makes the run fail with the same message as a read-only
// file, and the folder is left in place.
TEST_F(OnDisk, ADirectoryInTheWayCannotBeCreated) {
  fs::create_directory(kAudioFile);
  generator.trx_Click(view);
  EXPECT_EQ(view.status, "Errore nella creazione del file");
  EXPECT_TRUE(fs::is_directory(kAudioFile));
}

}  // namespace
}  // namespace tikora
