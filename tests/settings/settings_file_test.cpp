// Reading and writing the settings file through the real file layer.
#include "settings_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

#include "files.h"
#include "posix_file_store.h"
#include "small_disk.h"
#include "temp_dir.h"

namespace tikora {
namespace {

namespace fs = std::filesystem;

using test::readAll;
using test::writeFile;

// Reads at most kSettingsLines lines and parses them. Either step can refuse, and a refusal gives
// nullopt, the path on which the session falls back to defaults.
std::optional<Impostazioni> load(PosixFileStore& store) {
  const auto lines = store.readLines(kSettingsFile, kSettingsLines);
  return lines ? leggiImpostazioni(*lines) : std::nullopt;
}

struct FileCase {
  const char* name;
  const char* contents;  // nullptr: no file
  bool read;             // false: the fallback path
  // Expected trimmed texts of the first four lines. They are ignored when read is false.
  std::array<const char*, 4> texts;
  std::int32_t fcamp;
  double ampiezza;
};

class SettingsFileTest : public ::testing::TestWithParam<FileCase> {};

// A case that must not read stops after the has_value check.
TEST_P(SettingsFileTest, ReadsAndChecksTheSixValues) {
  const FileCase& c = GetParam();
  test::TempWorkingDir dir;
  if (c.contents) writeFile(kSettingsFile, c.contents);
  PosixFileStore store;
  const auto values = load(store);
  ASSERT_EQ(values.has_value(), c.read);
  if (!c.read) return;
  for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(values->testi[k], c.texts[k]) << k;
  EXPECT_EQ(values->fcamp, c.fcamp);
  EXPECT_EQ(values->ampiezza, c.ampiezza);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SettingsFileTest,
    ::testing::Values(
        FileCase{"missing", nullptr, false, {}, 0, 0}, FileCase{"empty", "", false, {}, 0, 0},
        FileCase{"five_lines", "1\r\n2\r\n3\r\n4\r\n 22050 \r\n", false, {}, 0, 0},
        FileCase{"crlf",
                 "35\r\n48\r\n750\r\n5\r\n 22050 \r\n 20000 \r\n",
                 true,
                 {"35", "48", "750", "5"},
                 22050,
                 20000},
        FileCase{"lf_no_final_end",
                 "40\n10\n600\n3\n 44100 \n 30000 ",
                 true,
                 {"40", "10", "600", "3"},
                 44100,
                 30000},
        FileCase{
            "rate_8000", "a\nb\nc\nd\n8000\n20000\n", true, {"a", "b", "c", "d"}, 11025, 20000},
        FileCase{"rate_not_a_number",
                 "a\nb\nc\nd\nabc\n20000\n",
                 true,
                 {"a", "b", "c", "d"},
                 11025,
                 20000},
        FileCase{"rate_rounded",
                 "a\nb\nc\nd\n22049.6e0\n20000\n",
                 true,
                 {"a", "b", "c", "d"},
                 22050,
                 20000},
        FileCase{"rate_blank_inside",
                 "a\nb\nc\nd\n2 2050\n20000\n",
                 true,
                 {"a", "b", "c", "d"},
                 11025,
                 20000},
        // Setup's smallest amplitude comes back as it was; only less is refused
        FileCase{"amp_1000", "a\nb\nc\nd\n11025\n1000\n", true, {"a", "b", "c", "d"}, 11025, 1000},
        FileCase{
            "amp_999_99", "a\nb\nc\nd\n11025\n999.99\n", true, {"a", "b", "c", "d"}, 11025, 20000},
        FileCase{"amp_negative",
                 "a\nb\nc\nd\n11025\n-25000\n",
                 true,
                 {"a", "b", "c", "d"},
                 11025,
                 20000},
        FileCase{"amp_1001", "a\nb\nc\nd\n11025\n1001\n", true, {"a", "b", "c", "d"}, 11025, 1001},
        FileCase{"amp_too_large",
                 "a\nb\nc\nd\n11025\n 40000 \n",
                 true,
                 {"a", "b", "c", "d"},
                 11025,
                 32767},
        FileCase{"amp_not_a_number",
                 "a\nb\nc\nd\n11025\nforte\n",
                 true,
                 {"a", "b", "c", "d"},
                 11025,
                 20000},
        FileCase{"amp_with_tail",
                 "a\nb\nc\nd\n11025\n2.5e3xyz\n",
                 true,
                 {"a", "b", "c", "d"},
                 11025,
                 2500},
        FileCase{"quotes_commas_empty_speed",
                 "\r\n\"48\"\r\n7,50\r\n\"a\",\"b\"\r\n 11025 \r\n 20000 \r\n",
                 true,
                 {"", "\"48\"", "7,50", "\"a\",\"b\""},
                 11025,
                 20000},
        FileCase{"blanks_at_the_ends",
                 " \t35 \t\r\n48  \n\t750\n5 x \n\t22050\t\n 1234.5 \n",
                 true,
                 {"35", "48", "750", "5 x"},
                 22050,
                 1234.5},
        FileCase{"extra_lines",
                 "1\n2\n3\n4\n44100\n5000\n7\nmore\n",
                 true,
                 {"1", "2", "3", "4"},
                 44100,
                 5000},
        FileCase{"cr_only", "1\r2\r3\r4\r44100\r5000\r", false, {}, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsFile, FirstSaveHoldsTheInitialValues) {
  Impostazioni initial;
  initial.testi = {"35", "48", "750", "5"};
  // Only the texts are set, so the rate and amplitude lines show the defaults of a new
  // Impostazioni.
  EXPECT_EQ(scriviImpostazioni(initial), "35\r\n48\r\n750\r\n5\r\n 11025 \r\n 20000 \r\n");
}

// A blank stands before a non-negative number, where a minus sign would go, and one blank always
// follows. There is no exponent even at 1e20, and 0.1 is written in its short form.
TEST(SettingsFile, NumberLines) {
  EXPECT_EQ(rigaNumero(11025), " 11025 ");
  EXPECT_EQ(rigaNumero(-5), "-5 ");
  EXPECT_EQ(rigaNumero(0), " 0 ");
  EXPECT_EQ(rigaNumero(1234.5), " 1234.5 ");
  EXPECT_EQ(rigaNumero(0.1), " 0.1 ");
  EXPECT_EQ(rigaNumero(1e20), " 100000000000000000000 ");
}

TEST(SettingsFile, SavedValuesReadBackTheSame) {
  test::TempWorkingDir dir;
  PosixFileStore store;
  Impostazioni saved;
  saved.testi = {"velocità", "", "7,50", " 5"};
  saved.fcamp = 44100;
  // The amplitudes are chosen near the limits of double precision, so the text must hold enough
  // digits to read back the exact value.
  for (double amp : {20000.123456789, 1000.1, 32766.999999999996, 1001.0}) {
    saved.ampiezza = amp;
    ASSERT_TRUE(store.replace(kSettingsFile, scriviImpostazioni(saved)).ok());
    const auto back = load(store);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ampiezza, amp);
    EXPECT_EQ(back->fcamp, 44100);
    EXPECT_EQ(back->testi[0], "velocità");  // stored as UTF-8
    EXPECT_EQ(back->testi[3], "5");         // blanks at the ends are not kept
  }
  // à takes the two bytes C3 A0 in UTF-8, so the first nine bytes are the whole first text.
  EXPECT_EQ(readAll(kSettingsFile).substr(0, 9), "velocit\xC3\xA0");
}

// Writes fail beyond `bytes` for the life of the object.
class FileSizeLimit {
 public:
  // Only the soft limit is lowered. With SIGXFSZ ignored, a write past the limit fails with EFBIG
  // instead of ending the test program.
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  // The limit is restored before the signal handler.
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, previous_);
  }

 private:
  rlimit old_{};
  void (*previous_)(int) = nullptr;
};

// The listing comes in directory order; callers sort it before comparing.
std::vector<std::string> entries() {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(".")) names.push_back(e.path().filename());
  return names;
}

// A valid six-line file whose bytes must be unchanged after a failed save.
const std::string kOld = "40\r\n10\r\n600\r\n3\r\n 44100 \r\n 30000 \r\n";

// Whatever a case needs while the save fails; it is let go after the checks.
using Holder = std::shared_ptr<void>;

// A shared_ptr made from nullptr with a deleter still calls the deleter when the last copy goes.
// So undo runs when the test's holder is released.
Holder holding(std::function<void()> undo) {
  return Holder(nullptr, [undo = std::move(undo)](void*) { undo(); });
}

// Writes 4096-byte blocks until a write fails, which on the small disk means it is full.
void fillTheDisk() {
  std::ofstream filler("filler", std::ios::binary);
  const std::string block(4096, 'x');
  while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) {
  }
}

struct SaveFaultCase {
  const char* name;
  // Prepares the working folder, the old settings file included, so that the
  // save fails; sets `skip` when this machine cannot.
  std::function<Holder(std::string& skip)> prepare;
  // Compared as a whole, so both the problem kind and the errno must match.
  FileOutcome expected;             // why the save failed
  std::vector<std::string> others;  // what the folder holds beside the settings file
};

class SaveFaultTest : public ::testing::TestWithParam<SaveFaultCase> {};

// The old file stays as it was and no temporary is left behind.
TEST_P(SaveFaultTest, KeepsTheOldFileAndLeavesNoTemporary) {
  const SaveFaultCase& c = GetParam();
  test::TempWorkingDir dir;
  std::string skip;
  Holder held = c.prepare(skip);
  if (!skip.empty()) GTEST_SKIP() << skip;
  // Read before the save, because a folder in place of the file is checked by what it holds, not
  // by its bytes.
  const bool directory = fs::is_directory(kSettingsFile);
  const auto perms = fs::status(kSettingsFile).permissions();
  PosixFileStore store;
  Impostazioni values;
  // The 100-character line makes the new text longer than the 16-byte limit and than the room the
  // filled disk leaves.
  values.testi = {std::string(100, 'x'), "1", "2", "3"};
  EXPECT_EQ(store.replace(kSettingsFile, scriviImpostazioni(values)), c.expected);
  if (directory) {
    EXPECT_TRUE(fs::exists(std::string(kSettingsFile) + "/inside"));
  } else {
    EXPECT_EQ(readAll(kSettingsFile), kOld);
  }
  EXPECT_EQ(fs::status(kSettingsFile).permissions(), perms);
  auto names = entries();
  std::sort(names.begin(), names.end());
  auto expected = c.others;
  expected.push_back(kSettingsFile);
  std::sort(expected.begin(), expected.end());
  // Any temporary file left by the failed save would show as an extra name here.
  EXPECT_EQ(names, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SaveFaultTest,
    ::testing::Values(
        SaveFaultCase{"file_size_limit",
                      [](std::string&) {
                        // Written before the limit is set; after it this write would fail too.
                        writeFile(kSettingsFile, kOld);
                        return std::static_pointer_cast<void>(std::make_shared<FileSizeLimit>(16));
                      },
                      FileOutcome{FileProblem::System, EFBIG},
                      {}},
        SaveFaultCase{"full_disk",
                      [](std::string& skip) -> Holder {
                        // A 1 MiB file system. When it cannot be mounted here, the case is skipped
                        // with its reason.
                        auto disk = std::make_shared<test::SmallDisk>(1 << 20);
                        if (!disk->mounted()) {
                          skip = disk->reason();
                          return {};
                        }
                        const fs::path previous = fs::current_path();
                        fs::current_path(disk->path());
                        writeFile(kSettingsFile, kOld);
                        fillTheDisk();
                        // The holder keeps the disk mounted and returns to the old folder only
                        // when released, after the checks.
                        return holding([disk, previous] { fs::current_path(previous); });
                      },
                      FileOutcome{FileProblem::System, ENOSPC},
                      {"filler"}},
        SaveFaultCase{"read_only_folder",
                      [](std::string& skip) -> Holder {
                        // The superuser ignores directory write bits, so the save would not fail.
                        if (::geteuid() == 0) {
                          skip = "the superuser writes into read-only directories";
                          return {};
                        }
                        writeFile(kSettingsFile, kOld);
                        const auto write = fs::perms::owner_write | fs::perms::group_write |
                                           fs::perms::others_write;
                        // Without write bits on the folder no temporary file can be made beside
                        // the old one.
                        fs::permissions(".", write, fs::perm_options::remove);
                        const fs::path folder = fs::current_path();
                        return holding([folder] {
                          // Owner write is given back so the folder can be changed again once the
                          // checks are done.
                          fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
                        });
                      },
                      FileOutcome{FileProblem::System, EACCES},
                      {}},
        // a folder in its place is never replaced
        SaveFaultCase{"folder_in_its_place",
                      [](std::string&) {
                        // A file inside keeps the directory from being replaced or removed as
                        // empty.
                        fs::create_directories(std::string(kSettingsFile) + "/inside");
                        return Holder();
                      },
                      FileOutcome{FileProblem::NotRegular},
                      {}},
        SaveFaultCase{"read_only_file",
                      [](std::string&) {
                        writeFile(kSettingsFile, kOld);
                        // Every write bit is cleared. The store reports this mark as ReadOnly,
                        // unlike the failed system calls of the cases above.
                        fs::permissions(kSettingsFile, fs::perms::owner_read |
                                                           fs::perms::group_read |
                                                           fs::perms::others_read);
                        return Holder();
                      },
                      FileOutcome{FileProblem::ReadOnly},
                      {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsFile, AReplacedFileKeepsItsPermissions) {
  test::TempWorkingDir dir;
  PosixFileStore store;
  for (const auto perms :
       {fs::perms::owner_read | fs::perms::owner_write,
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read, fs::perms::all,
        // one write bit for anyone is no read-only mark
        fs::perms::owner_read | fs::perms::others_write,
        fs::perms::owner_read | fs::perms::group_write}) {
    writeFile(kSettingsFile, "old");
    fs::permissions(kSettingsFile, perms);
    // Each mode is set on the old file and must still be on the file that replaces it.
    ASSERT_TRUE(store.replace(kSettingsFile, "new").ok());
    EXPECT_EQ(readAll(kSettingsFile), "new");
    EXPECT_EQ(fs::status(kSettingsFile).permissions(), perms);
  }
  // a new file is made as any other: 0666 less the umask
  fs::remove(kSettingsFile);
  // 0666 less 027 is 0640: owner read and write, group read.
  const mode_t mask = ::umask(027);
  ASSERT_TRUE(store.replace(kSettingsFile, "new").ok());
  ::umask(mask);
  EXPECT_EQ(fs::status(kSettingsFile).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(SettingsFile, TheSixLinesMustEndWithinTheBound) {
  test::TempWorkingDir dir;
  PosixFileStore store;
  const std::string lines = "35\n48\n750\n5\n 11025 \n 30000";
  // Sized so that fill, lines and one more byte make exactly kMaxTextFileBytes. lines is 26 bytes,
  // so fill is the bound less 27.
  const std::string fill(kMaxTextFileBytes - lines.size() - 1, 'x');
  struct {
    std::string contents;
    bool read;
  } const cases[] = {
      {fill + lines + "\n", true},         // the sixth line ends on the bound
      {fill + "x" + lines, true},          // the file ends there, without a line end
      {fill + "x" + lines + "\n", false},  // one byte more
      {fill + "xx" + lines, false},
      {lines + "\n" + fill + "xx", true},  // what follows the sixth line is not read
      {std::string(kMaxTextFileBytes + 1, '5'), false},
  };
  for (const auto& c : cases) {
    writeFile(kSettingsFile, c.contents);
    const auto values = load(store);
    // The size in the message tells which case failed.
    ASSERT_EQ(values.has_value(), c.read) << c.contents.size();
    if (c.read) {
      EXPECT_EQ(values->ampiezza, 30000);
    }
  }
}

TEST(SettingsFile, LeftoversOfAnInterruptedSaveAndOnlyThoseAreRemoved) {
  test::TempWorkingDir dir;
  // A leftover is the settings file name, a dot and exactly six ASCII letters or digits, in a
  // regular file.
  const std::vector<std::string> leftovers = {"DrupoSetup.txt.a1B2c3", "DrupoSetup.txt.ZZZZZZ",
                                              "DrupoSetup.txt.000000"};
  // Each kept name misses one part of that pattern, or is not a regular file, or is held by a live
  // save. The last name's six bytes include two that are not ASCII.
  std::vector<std::string> kept = {"DrupoSetup.txt",
                                   "DrupoSetup.txt.a1B2c",
                                   "DrupoSetup.txt.a1B2c3d",
                                   "DrupoSetup.txt.a1-2c3",
                                   "DrupoSetup.txtXa1B2c3",
                                   "drupo.wav.a1B2c3",
                                   "DrupoSetup.txt.held12",
                                   "DrupoSetup.txt.dir123",
                                   "DrupoSetup.txt.lnk123",
                                   "DrupoSetup.txt.fifo12",
                                   "DrupoSetup.txt.\xC3\xA0"
                                   "1234"};
  for (const auto& name : leftovers) writeFile(name, "1\r\n2\r\n");
  // Regular files for every kept name except the directory, the link and the FIFO, which are made
  // below.
  for (const auto& name : kept)
    if (name.find("dir") == std::string::npos && name.find("lnk") == std::string::npos &&
        name.find("fifo") == std::string::npos)
      writeFile(name, "kept");
  fs::create_directory("DrupoSetup.txt.dir123");
  // The link points at the held file, so following it would reach a regular file.
  fs::create_symlink("DrupoSetup.txt.held12", "DrupoSetup.txt.lnk123");
  ASSERT_EQ(::mkfifo("DrupoSetup.txt.fifo12", 0666), 0);
  // a save in progress elsewhere holds its temporary file
  const int held = ::open("DrupoSetup.txt.held12", O_RDWR | O_CLOEXEC);
  // Zeroed, so the start and length are 0 and the lock covers the whole file. Being an
  // open-file-description lock, it conflicts even with locks from this same process.
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  ASSERT_EQ(::fcntl(held, F_OFD_SETLK, &lock), 0);

  PosixFileStore store;
  store.removeLeftovers(kSettingsFile);
  ::close(held);
  std::vector<std::string> left = entries();
  std::sort(left.begin(), left.end());
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(left, kept);
}

}  // namespace
}  // namespace tikora
