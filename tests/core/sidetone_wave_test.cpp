#include "sidetone_wave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

using namespace tikora;

namespace {

constexpr double kAmplitude = 20000;

struct Keying {
  int samples;
  bool down;
};

std::vector<std::int16_t> play(SidetoneWave& wave, const std::vector<Keying>& keying) {
  std::vector<std::int16_t> out;
  for (const Keying& k : keying) {
    const std::size_t at = out.size();
    out.resize(at + static_cast<std::size_t>(k.samples));
    wave.fill(out.data() + at, k.samples, k.down);
  }
  return out;
}

// The largest magnitude in samples [begin, end).
int peak(const std::vector<std::int16_t>& s, std::size_t begin, std::size_t end) {
  int p = 0;
  for (std::size_t k = begin; k < std::min(end, s.size()); ++k) p = std::max(p, std::abs(s[k]));
  return p;
}

struct Case {
  double frequencyHz;
  double riseFallMs;
  std::int32_t rate;
  std::int32_t ramp;  // the exercise's ramp for these settings, in samples
};

class SidetoneWaveTest : public ::testing::TestWithParam<Case> {};

// The key goes down after some silence, stays down, goes up, and the tone
// rises and falls over the exercise's ramp: silent before, full between,
// silent again a ramp after the key went up; the key counts at the next
// block at the latest.
TEST_P(SidetoneWaveTest, RisesAndFallsOverTheRampOfTheExercise) {
  const Case c = GetParam();
  SidetoneWave wave(c.frequencyHz, c.riseFallMs, c.rate, kAmplitude);
  EXPECT_EQ(wave.rampSamples(), c.ramp);
  const int silence = 1000;
  const int held = 4 * c.ramp + 2000;
  const auto s = play(wave, {{silence, false}, {held, true}, {c.ramp + 2000, false}});
  const auto block = static_cast<std::size_t>(SidetoneWave::kBlock);
  const auto down = static_cast<std::size_t>(silence);
  const auto up = down + static_cast<std::size_t>(held);
  const auto ramp = static_cast<std::size_t>(c.ramp);
  EXPECT_EQ(peak(s, 0, down), 0);
  // the start of the rise: at most a block late, and no louder than its first steps
  const auto first = static_cast<std::size_t>(
      std::find_if(s.begin() + silence, s.end(), [](std::int16_t v) { return v != 0; }) -
      s.begin());
  EXPECT_LT(first, down + block);
  EXPECT_LE(peak(s, first, first + 1), kAmplitude * 2 / c.ramp + 1);
  // full once the rise is over, until the key goes up
  const double period = c.rate / c.frequencyHz;
  const auto cycle = static_cast<std::size_t>(std::ceil(period)) + 1;
  EXPECT_NEAR(peak(s, first + ramp, first + ramp + cycle), kAmplitude, kAmplitude * 0.01);
  EXPECT_NEAR(peak(s, up - cycle, up), kAmplitude, kAmplitude * 0.01);
  // silent once the fall is over
  EXPECT_EQ(peak(s, up + block + ramp, s.size()), 0);
  // never a step larger than the full tone's own, and the rise's
  const double toneStep = kAmplitude * 2 * std::sin(M_PI / period);
  for (std::size_t k = 1; k < s.size(); ++k)
    ASSERT_LE(std::abs(s[k] - s[k - 1]), toneStep + kAmplitude / c.ramp + 2) << "at " << k;
}

INSTANTIATE_TEST_SUITE_P(Settings, SidetoneWaveTest,
                         ::testing::Values(Case{750, 5, 44100, 220}, Case{600, 2, 48000, 96},
                                           Case{1000, 0, 44100, 1}, Case{400, 12, 22050, 264}));

// Short presses: a key let go before the rise is over falls from where it
// had come to, and the next press rises again from there; the tone's
// frequency is the exercise's.
TEST(SidetoneWave, ShortPressesFallFromWhereTheRiseCame) {
  SidetoneWave wave(700, 10, 44100, kAmplitude);
  ASSERT_EQ(wave.rampSamples(), 441);
  const auto s = play(wave, {{128, true}, {64, false}, {1000, false}});
  // 128 samples of rise reach 128/441 of the amplitude, never more
  EXPECT_LE(peak(s, 0, s.size()), kAmplitude * 129 / 441);
  EXPECT_GT(peak(s, 100, 192), kAmplitude * 90 / 441);
  // back to silence within as many samples as it rose (and a block)
  EXPECT_EQ(peak(s, 128 + 160 + 32, s.size()), 0);

  // a second of tone: the zero crossings give the frequency, 0.019 % below
  SidetoneWave steady(700, 5, 44100, kAmplitude);
  const auto t = play(steady, {{44100 + 220, true}});
  int crossings = 0;
  for (std::size_t k = 221; k < t.size(); ++k) crossings += (t[k - 1] < 0) != (t[k] < 0);
  EXPECT_NEAR(crossings / 2.0, 700 * 6.282 / (2 * M_PI), 1.0);
}

}  // namespace

// A volume turned while the key is down is heard from the next block on, at
// the new peak.
TEST(SidetoneWave, AVolumeTurnedIsHeardFromTheNextBlock) {
  SidetoneWave wave(750, 5, 44100, kAmplitude);
  const int held = 4000;
  std::vector<std::int16_t> s = play(wave, {{held, true}});
  wave.setAmplitude(kAmplitude / 4);
  const std::vector<std::int16_t> after = play(wave, {{held, true}});
  s.insert(s.end(), after.begin(), after.end());
  const auto turned = static_cast<std::size_t>(held);
  const auto block = static_cast<std::size_t>(SidetoneWave::kBlock);
  EXPECT_NEAR(peak(s, turned - 200, turned), kAmplitude, kAmplitude * 0.01);
  EXPECT_NEAR(peak(s, turned + block, s.size()), kAmplitude / 4, kAmplitude * 0.01);
}
