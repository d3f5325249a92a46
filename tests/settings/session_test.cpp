/*
 * Tests the Session's start-up and exit against a fake file store that logs each call into one
 * shared log, then against the real POSIX store in a fresh working folder. Form_Load cleans
 * leftovers, reads the six-line settings file into the four view fields and the shared rate and
 * amplitude, and sets defaults when the file is missing or short. An exit, through esci_Click or
 * Form_Terminate, saves, logs a load on the player, removes the exercise file and calls the end
 * callback, and it does so once per session.
 */
#include "session.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "fake_file_store.h"
#include "posix_file_store.h"
#include "recording_view.h"
#include "scripted_random.h"
#include "setup_logic.h"
#include "temp_dir.h"

namespace tikora {
namespace {

using Log = std::vector<std::string>;

class SessionTest : public ::testing::Test {
 protected:
  // Each call builds a fresh Session over the fixture's state, so values one session sets are seen
  // by the next. The end callback writes "end" into the same log as the store and the view, so the
  // order of all steps can be checked.
  Session session() {
    return Session(shared, header, rnd, files, view, view, [this] { log.push_back("end"); });
  }

  Log log;
  Modulo1 shared;
  Intestazione header;
  test::ScriptedRandom rnd;
  test::FakeFileStore files{log};
  test::RecordingView view{log};  // the four fields and the player
};

TEST_F(SessionTest, StartUpSeedsReadsAndFillsTheTemplate) {
  // The number lines carry blanks round them, as a save writes them. 1500.5 shows that the
  // amplitude is not cut to an integer.
  files.files["DrupoSetup.txt"] = {"40", "10", "600", "3", " 44100 ", " 1500.5 "};
  // Zeroed so that the later 44100 can only come from the file.
  shared.fcamp = 0;
  session().Form_Load();
  EXPECT_EQ(log, (Log{"clean DrupoSetup.txt", "read DrupoSetup.txt"}));
  EXPECT_EQ(rnd.clockSeeds, 1);
  EXPECT_EQ(view.fields, (std::array<std::string, 4>{"40", "10", "600", "3"}));
  EXPECT_EQ(shared.fcamp, 44100);
  EXPECT_EQ(shared.ampiezza, 1500.5);
  // The template header is filled during Form_Load, whether or not the file is read.
  EXPECT_EQ(header.bytes()[0], 'R');
  EXPECT_EQ(header.bytes()[24], 0x11);  // the template's own rate until a generation
}

TEST_F(SessionTest, AMissingOrShortFileKeepsTheFieldsAndSetsTheDefaults) {
  // The first pass has no file at all. The second adds one with only five lines, which counts as
  // unreadable too.
  for (const auto& lines :
       {std::optional<Log>{}, std::optional<Log>{Log{"1", "2", "3", "4", "5"}}}) {
    if (lines) files.files["DrupoSetup.txt"] = *lines;
    // Set to values other than the defaults, so the checks prove they are overwritten.
    shared.fcamp = 22050;
    shared.ampiezza = 7;
    session().Form_Load();
    EXPECT_EQ(view.fields, (std::array<std::string, 4>{"35", "48", "750", "5"}));
    EXPECT_EQ(shared.fcamp, 11025);
    EXPECT_EQ(shared.ampiezza, 20000);
    EXPECT_EQ(header.bytes()[0], 'R');
  }
}

TEST_F(SessionTest, ExitSavesReleasesDeletesAndEndsOnce) {
  view.fields = {"", "12", "caffè", "4,5"};
  shared.fcamp = 22050;
  shared.ampiezza = 1000;
  Session s = session();
  // Exit, terminate, exit again: the log must hold one sequence, so only the first exit acts.
  s.esci_Click();
  s.Form_Terminate();
  s.esci_Click();
  EXPECT_EQ(log, (Log{"replace DrupoSetup.txt", "load ", "remove drupo.wav", "end"}));
  // The four fields are written as they stand, empty, non-ASCII or with a comma. They are followed
  // by the rate and amplitude number lines, each ended by CRLF.
  EXPECT_EQ(files.saved["DrupoSetup.txt"], "\r\n12\r\ncaffè\r\n4,5\r\n 22050 \r\n 1000 \r\n");
}

// Removal fails in every case, and replacement in two. With no recorded error the message stops
// after the file name.
TEST_F(SessionTest, FailuresDoNotStopTheExitAndALostSaveIsTold) {
  struct {
    bool failReplace;
    int error;
    std::string told;
  } const cases[] = {
      {false, 0, ""},
      {true, ENOSPC,
       "tikora: impostazioni non salvate in DrupoSetup.txt: " + std::string(std::strerror(ENOSPC)) +
           "\n"},
      {true, 0, "tikora: impostazioni non salvate in DrupoSetup.txt\n"},
  };
  for (const auto& c : cases) {
    log.clear();
    files.failReplace = c.failReplace;
    files.replaceError = c.error;
    files.failRemove = true;
    // A message built from errno instead of the store's recorded error would show as a wrong text.
    errno = EINTR;  // whatever an earlier call left
    ::testing::internal::CaptureStderr();
    session().Form_Terminate();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.told);
    EXPECT_EQ(log, (Log{"replace DrupoSetup.txt", "load ", "remove drupo.wav", "end"}));
  }
}

// A session on the real file store, in a fresh working folder.
struct DiskSession {
  // By default the end callback does nothing.
  Session session(std::function<void()> end = [] {}) {
    return Session(shared, header, rnd, files, view, view, std::move(end));
  }

  test::TempWorkingDir dir;
  Log log;
  Modulo1 shared;
  Intestazione header;
  Rnd rnd;
  PosixFileStore files;
  test::RecordingView view{log};
};

// With no settings file, the defaults that Form_Load sets are what the exit writes. The exercise
// file made beforehand must be gone.
TEST(SessionOnDisk, FirstRunWithoutAFileSavesTheInitialValues) {
  DiskSession d;
  std::ofstream("drupo.wav") << "an exercise";
  bool ended = false;
  Session s = d.session([&] { ended = true; });
  s.Form_Load();
  s.esci_Click();
  std::ifstream in("DrupoSetup.txt", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
            "35\r\n48\r\n750\r\n5\r\n 11025 \r\n 20000 \r\n");
  EXPECT_FALSE(std::filesystem::exists("drupo.wav"));
  EXPECT_TRUE(ended);
}

TEST(SessionOnDisk, ARefusedSaveIsToldWithItsReason) {
  DiskSession d;
  std::ofstream("DrupoSetup.txt") << "kept";
  // With the owner's read bit only, the save is refused with EACCES.
  std::filesystem::permissions("DrupoSetup.txt", std::filesystem::perms::owner_read);
  ::testing::internal::CaptureStderr();
  d.session().esci_Click();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "tikora: impostazioni non salvate in DrupoSetup.txt: " +
                std::string(std::strerror(EACCES)) + "\n");
}

// Whatever amplitude Setup accepts comes back at the next start.
TEST(SessionOnDisk, EveryAmplitudeSetupAcceptsSurvivesARestart) {
  // kept is what Setup leaves in the shared amplitude ("500" becomes 1000), and that value must
  // return.
  struct {
    const char* typed;
    double kept;
  } const cases[] = {{"1000", 1000}, {"500", 1000}, {"1000.5", 1000.5}, {"32767", 32767}};
  for (const auto& c : cases) {
    DiskSession d;
    applicaSetup(d.shared, 1, c.typed);
    d.session().esci_Click();
    // Reset, so the rate and amplitude can come only from the saved file.
    d.shared = Modulo1{};
    d.session().Form_Load();
    EXPECT_EQ(d.shared.ampiezza, c.kept) << c.typed;
    EXPECT_EQ(d.shared.fcamp, 22050) << c.typed;
  }
}

}  // namespace
}  // namespace tikora
