// Reading the program's own WAV files for the player: the header check and
// reads from any sample.
#include "pcm_file.h"

#include <gtest/gtest.h>

#include <cstdint>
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
  header.riempi();
  header.impostaFrequenza(rate);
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
  test::writeFile("drupo.wav", wavFile(11025, 100));
  PcmFile file;
  ASSERT_TRUE(file.open("drupo.wav"));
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
  test::writeFile("drupo.wav", wavFile(11025, 10));
  PcmFile file;
  ASSERT_TRUE(file.open("drupo.wav"));
  file.close();
  EXPECT_EQ(file.samples(), 0);
  std::vector<unsigned char> data(4);
  EXPECT_EQ(file.read(data.data(), data.size()), 0);
}

}  // namespace
}  // namespace tikora
