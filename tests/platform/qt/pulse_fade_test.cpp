// What a stream plays when it starts or resumes: its lead-in of silence,
// then the file faded in along a raised cosine.
#include "pulse_fade.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "files.h"
#include "pcm_file.h"
#include "temp_dir.h"
#include "wav_header.h"

namespace tikora {
namespace {

// The gain starts and ends without a step or a bend (no slope at either
// end), is half way at half the fade, and rises as a raised cosine: at a
// quarter it is (1 - 1/sqrt 2) / 2, not the quarter of a straight ramp.
TEST(PulseFade, TheFadeInIsARaisedCosine) {
  for (const std::int64_t length : {1, 2, 64, 441, 1000}) {
    SCOPED_TRACE(length);
    EXPECT_EQ(fadeInGain(-3, length), 0.0);
    EXPECT_EQ(fadeInGain(0, length), 0.0);
    EXPECT_EQ(fadeInGain(length, length), 1.0);
    EXPECT_EQ(fadeInGain(length + 7, length), 1.0);
    double previous = 0;
    for (std::int64_t k = 1; k < length; ++k) {
      const double g = fadeInGain(k, length);
      ASSERT_GT(g, previous) << k;
      ASSERT_NEAR(g + fadeInGain(length - k, length), 1.0, 1e-12) << k;  // the same at both ends
      previous = g;
    }
  }
  EXPECT_NEAR(fadeInGain(500, 1000), 0.5, 1e-12);
  EXPECT_NEAR(fadeInGain(250, 1000), (1 - 1 / std::sqrt(2.0)) / 2, 1e-12);
  EXPECT_LT(fadeInGain(1, 1000), 1e-5);  // a straight ramp would be at 1e-3
}

TEST(PulseFade, ScaledSamplesAreRoundedToTheNearest) {
  struct Row {
    std::int16_t value;
    double gain;
    std::int16_t scaled;
  };
  for (const Row& row :
       {Row{1000, 0.0017, 2}, Row{-1000, 0.0017, -2}, Row{100, 0.334, 33}, Row{-100, 0.336, -34},
        Row{32767, 1.0, 32767}, Row{-32768, 1.0, -32768}, Row{12345, 0.0, 0}}) {
    SCOPED_TRACE(testing::Message() << row.value << " x " << row.gain);
    EXPECT_EQ(scaledSample(row.value, row.gain), row.scaled);
    unsigned char bytes[2];
    putScaledSample(bytes, row.value, row.gain);
    EXPECT_EQ(static_cast<std::int16_t>(bytes[0] | bytes[1] << 8), row.scaled);
  }
}

// A file of 3000 samples, 1000 + k at sample k, resumed from its sample 700
// after 50 samples of silence and faded in over 200: any stretch of the
// stream is those samples, whichever way it is cut into pieces.
TEST(PulseFade, AResumedStreamIsTheFileFromItsPlaceFadedIn) {
  test::TempWorkingDir dir;
  constexpr int kSamples = 3000;
  const auto header = Intestazione().bytes();
  std::string wav(header.begin(), header.end());
  for (int k = 0; k < kSamples; ++k) {
    const int value = 1000 + k;
    wav += static_cast<char>(value & 0xFF);
    wav += static_cast<char>(value >> 8);
  }
  test::writeFile("ripresa.wav", wav);
  PcmFile file;
  ASSERT_TRUE(file.open("ripresa.wav"));
  constexpr std::int64_t kFirst = 700, kLeadIn = 50, kLength = 200;
  constexpr std::int64_t kEnd = kLeadIn + kSamples - kFirst;  // the stream's last sample + 1
  std::vector<std::int16_t> expected;
  for (std::int64_t s = 0; s < kEnd + 40; ++s) {
    const std::int64_t k = s - kLeadIn;  // into the fade
    expected.push_back(
        k < 0 || s >= kEnd
            ? 0
            : scaledSample(static_cast<std::int16_t>(1000 + kFirst + k), fadeInGain(k, kLength)));
  }
  EXPECT_EQ(expected[kLeadIn], 0);
  EXPECT_EQ(expected[kLeadIn + kLength], 1000 + kFirst + kLength);
  const auto slice = [&](std::int64_t from, std::int64_t to) {
    return std::vector<std::int16_t>(expected.begin() + from, expected.begin() + to);
  };
  const std::int64_t cuts[][2] = {
      {0, kEnd + 40},    {0, 1},  {49, 51}, {30, 130}, {150, 251}, {249, 260}, {kEnd - 5, kEnd + 5},
      {kEnd, kEnd + 40}, {90, 90}};
  for (const auto& cut : cuts) {
    SCOPED_TRACE(testing::Message() << "[" << cut[0] << ", " << cut[1] << ")");
    EXPECT_EQ(streamSamples(file, kFirst, kLeadIn, kLength, cut[0], cut[1]), slice(cut[0], cut[1]));
  }
}

}  // namespace
}  // namespace tikora
