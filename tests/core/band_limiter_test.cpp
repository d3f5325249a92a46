// The band mix's headroom and soft limiter: the signals turned down alike
// when they would pass the knee, what still passes it bent with no step in
// level or slope, never clipped, in every block to the last.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "conditions/band_mix.h"
#include "conditions/band_noise.h"
#include "conditions/soft_limiter.h"

namespace tikora {
namespace {

// The limiter leaves the level at the knee with the slope it had (1), and
// bends everything above it towards the largest sample without reaching
// past it: a step in slope is a bend heard as distortion, and a sum let
// through past 32767 wraps round to a click.
TEST(SoftLimiterTest, LeavesTheKneeWithTheSlopeItHadAndStaysBelowTheCeiling) {
  for (const double amplitude : {10000.0, 26000.0, 32767.0}) {
    const SoftLimiter limiter(SoftLimiter::kneeFor(amplitude));
    const float knee = limiter.knee();
    SCOPED_TRACE(knee);
    for (const float sign : {1.0f, -1.0f}) {
      EXPECT_EQ(limiter.limit(sign * knee), sign * knee);
      // Within 20 of the knee the bend is under a hundredth of a sample.
      for (const float past : {0.5f, 2.0f, 20.0f}) {
        EXPECT_NEAR(limiter.limit(sign * (knee + past)), sign * (knee + past), 0.01f) << past;
      }
      // Half the room past the knee it is bent, and well inside the ceiling.
      const float half = knee + (SoftLimiter::kCeiling - knee) / 2;
      EXPECT_LT(std::abs(limiter.limit(sign * half)), half - 0.05f * (half - knee));
      // However loud, never past the largest sample.
      for (const float loud : {1e5f, 1e6f, 1e30f}) {
        const float y = limiter.limit(sign * loud);
        EXPECT_LE(std::abs(y), SoftLimiter::kCeiling) << loud;
        EXPECT_GT(std::abs(y), SoftLimiter::kCeiling - 1) << loud;
        EXPECT_EQ(std::abs(SoftLimiter::nearest(y)), 32767) << loud;
      }
    }
  }
}

// Keyed at 35 characters per minute, the tone at 750 Hz, at 20000.
KeyingPlan keyed(std::string_view text) {
  return {text, 750 * 6.282 / 11025, 11025, 1653, 55, 20000, std::nullopt};
}

std::vector<std::int16_t> mixed(BandMix& mix) {
  std::vector<std::int16_t> all;
  std::vector<std::int16_t> block(BandMix::kBlock);
  for (int n; (n = mix.render(block.data())) > 0;)
    all.insert(all.end(), block.begin(), block.begin() + n);
  return all;
}

int largest(const std::vector<std::int16_t>& samples) {
  int most = 0;
  for (const std::int16_t s : samples) most = std::max(most, std::abs(int{s}));
  return most;
}

// The tone, a second station and three times the noise's root mean square
// are turned down alike by the knee over their sum when it is larger, and
// not at all when it is not. With the second station as loud as the tone,
// and no noise, nothing is left for the limiter: the loudest sample is at
// the knee, not above it.
TEST(BandMixTest, TurnsEverythingDownAlikeToTheKnee) {
  const KeyingPlan plan = keyed("TKEFK HWQWE WESJH ");
  const float knee = SoftLimiter::kneeFor(plan.amplitude);
  const double toneHz = plan.omega * plan.rate / (2 * std::numbers::pi);
  struct Row {
    const char* name;
    std::optional<double> snrDb;
    std::optional<double> levelDb;
  };
  for (const Row& row : {Row{"nothing", {}, {}}, Row{"quiet noise", 30, {}}, Row{"noise", 3, {}},
                         Row{"second station", {}, 0}, Row{"both", 6, -3}}) {
    SCOPED_TRACE(row.name);
    BandConditions c;
    c.handPercent = 0;
    c.seed = 5;
    c.snrDb = row.snrDb;
    if (row.levelDb) c.interference = InterferenceSettings{250, *row.levelDb, 35};
    double peak = plan.amplitude;
    if (row.levelDb) peak += plan.amplitude * std::pow(10, *row.levelDb / 20);
    if (row.snrDb) {
      const double tonePower = plan.amplitude * plan.amplitude / 2;
      const double share = BandNoise::bandShare(toneHz, plan.rate);
      peak += 3 * std::sqrt(tonePower / std::pow(10, *row.snrDb / 10) / share);
    }
    BandMix mix(plan, c);
    EXPECT_NEAR(mix.headroom(), std::min(1.0, knee / peak), 1e-5);
    const int loudest = largest(mixed(mix));
    if (!row.snrDb && !row.levelDb) {
      EXPECT_NEAR(loudest, plan.amplitude, 2);  // the tone as set
    }
    if (row.levelDb && !row.snrDb) {
      EXPECT_LE(loudest, knee + 1);
      EXPECT_GT(loudest, 0.97 * knee);  // the two in phase now and then
    }
  }
}

}  // namespace
}  // namespace tikora
