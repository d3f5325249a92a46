// Reading the program's own WAV files for the player: the header check and
// reads from any sample.
#include "pcm_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "files.h"
#include "temp_dir.h"
#include "wav_header.h"

namespace tikora {
namespace {

// The program's header at `rate`, then the samples 0, 1, 2, ... as 16-bit
// little-endian values.
std::string wavFile(std::int32_t rate, int samples) {
  Intestazione header;
  header.setSampleRate(rate);
  const auto bytes = header.bytes();
  std::string file(bytes.begin(), bytes.end());
  for (int k = 0; k < samples; ++k) {
    file += static_cast<char>(k & 0xFF);
    file += static_cast<char>(k >> 8);
  }
  return file;
}

std::vector<int> readSamples(PcmFile& file, std::size_t bytes) {
  std::vector<unsigned char> data(bytes);
  const long got = file.read(data.data(), bytes);
  std::vector<int> values;
  for (long k = 0; k + 1 < got; k += 2) values.push_back(data[k] | data[k + 1] << 8);
  return values;
}

class PcmFileTest : public ::testing::Test {
 protected:
  // drupo.wav with `samples` samples at 11025 Hz, opened in `file`.
  static void openSamples(PcmFile& file, int samples) {
    test::writeFile("drupo.wav", wavFile(11025, samples));
    ASSERT_TRUE(file.open("drupo.wav"));
  }

  test::TempWorkingDir dir_;
};

TEST_F(PcmFileTest, OpensTheProgramsFilesAtEachRate) {
  for (const std::int32_t rate : {11025, 22050, 44100}) {
    test::writeFile("drupo.wav", wavFile(rate, 300));
    PcmFile file;
    ASSERT_TRUE(file.open("drupo.wav")) << rate;
    EXPECT_EQ(file.sampleRate(), rate);
    EXPECT_EQ(file.samples(), 300);
  }
}

// What the header may say: the rates from 1000 to 384000 Hz, the program's
// own among them; anything outside is refused.
TEST_F(PcmFileTest, TakesOnlyTheRatesItCanPlay) {
  const struct {
    std::uint32_t rate;
    bool taken;
  } rates[] = {{1000, true},   {11025, true},        {22050, true},       {44100, true},
               {384000, true}, {1, false},           {999, false},        {384001, false},
               {0, false},     {0x80000000u, false}, {0xFFFFFFFFu, false}};
  for (const auto& r : rates) {
    std::string bytes = wavFile(11025, 10);
    for (int k = 0; k < 4; ++k) bytes[24 + k] = static_cast<char>(r.rate >> (8 * k));
    test::writeFile("drupo.wav", bytes);
    PcmFile file;
    EXPECT_EQ(file.open("drupo.wav"), r.taken) << r.rate;
    EXPECT_EQ(file.sampleRate(), r.taken ? static_cast<int>(r.rate) : 0) << r.rate;
  }
}

// Only a regular file of that name is opened: a link to a good file, a FIFO
// (which would block an open for reading until a writer came) and a folder are
// refused at once.
TEST_F(PcmFileTest, OpensOnlyARegularFile) {
  test::writeFile("real.wav", wavFile(11025, 10));
  std::filesystem::create_symlink("real.wav", "link.wav");
  ASSERT_EQ(::mkfifo("fifo.wav", 0600), 0);
  std::filesystem::create_directory("folder.wav");
  for (const char* name : {"link.wav", "fifo.wav", "folder.wav"}) {
    auto opened = std::async(std::launch::async, [name] {
      PcmFile file;
      return file.open(name);
    });
    if (opened.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
      ADD_FAILURE() << name << ": the open waits";
      ::close(::open("fifo.wav", O_WRONLY | O_NONBLOCK));  // lets a blocked open go
    }
    EXPECT_FALSE(opened.get()) << name;
  }
  PcmFile real;
  EXPECT_TRUE(real.open("real.wav"));
}

// A descriptor that fails every read, in place of the open file's: the read
// says so, and does not pass for the end of the file.
TEST_F(PcmFileTest, AReadErrorIsNotTheEnd) {
  PcmFile file;
  ASSERT_NO_FATAL_FAILURE(openSamples(file, 100));
  std::vector<unsigned char> data(20);
  ASSERT_EQ(file.read(data.data(), data.size()), 20);
  int fd = -1;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code ec;
    if (std::filesystem::read_symlink(entry.path(), ec) == std::filesystem::absolute("drupo.wav"))
      fd = std::stoi(entry.path().filename().string());
  }
  ASSERT_GE(fd, 0);
  const int folder = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_EQ(::dup2(folder, fd), fd);  // reads now fail with EISDIR
  ::close(folder);
  EXPECT_EQ(file.read(data.data(), data.size()), -1);
  EXPECT_EQ(file.next(), 10);
}

TEST_F(PcmFileTest, RefusesAnythingElse) {
  const std::string good = wavFile(11025, 10);
  const struct {
    const char* what;
    int at;
    char value;
  } faults[] = {
      {"not RIFF", 0, 'X'},       {"not WAVE", 8, 'X'},      {"no fmt chunk", 12, 'X'},
      {"not PCM", 20, 3},         {"two channels", 22, 2},   {"8-bit samples", 34, 8},
      {"no data chunk", 36, 'X'}, {"no sample rate", 24, 0},
  };
  for (const auto& fault : faults) {
    std::string bad = good;
    bad[fault.at] = fault.value;
    if (fault.at == 24) bad[25] = 0;
    test::writeFile("drupo.wav", bad);
    PcmFile file;
    EXPECT_FALSE(file.open("drupo.wav")) << fault.what;
    EXPECT_EQ(file.samples(), 0) << fault.what;
  }
  for (const std::string& bad : {std::string(), good.substr(0, 43)}) {
    test::writeFile("drupo.wav", bad);
    PcmFile file;
    EXPECT_FALSE(file.open("drupo.wav")) << bad.size() << " bytes";
  }
  PcmFile missing;
  EXPECT_FALSE(missing.open("missing.wav"));
}

TEST_F(PcmFileTest, ReadsWholeSamplesFromTheChosenOne) {
  PcmFile file;
  ASSERT_NO_FATAL_FAILURE(openSamples(file, 100));
  EXPECT_EQ(readSamples(file, 6), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(readSamples(file, 5), (std::vector<int>{3, 4}));  // an odd byte is left for later
  EXPECT_EQ(file.next(), 5);
  const struct {
    std::int64_t seek;
    std::int64_t lands;
    std::vector<int> reads;
  } cases[] = {
      {40, 40, {40, 41}}, {0, 0, {0, 1}}, {98, 98, {98, 99}}, {99, 99, {99}},
      {-5, 0, {0, 1}},    {100, 100, {}}, {500, 100, {}},
  };
  for (const auto& c : cases) {
    file.seek(c.seek);
    EXPECT_EQ(file.next(), c.lands) << c.seek;
    EXPECT_EQ(readSamples(file, 4), c.reads) << c.seek;
  }
}

TEST_F(PcmFileTest, ClosingLetsGoOfTheFile) {
  PcmFile file;
  ASSERT_NO_FATAL_FAILURE(openSamples(file, 10));
  file.close();
  EXPECT_EQ(file.samples(), 0);
  std::vector<unsigned char> data(4);
  EXPECT_EQ(file.read(data.data(), data.size()), 0);
}

}  // namespace
}  // namespace tikora
