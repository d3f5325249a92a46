// The band's noise as the mix reads it: stretches of its table joined by
// cross-fades, the same samples however the mix cuts them into blocks, and
// the table's 16-bit samples through the limiter.
#include "conditions/band_noise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <vector>

#include "conditions/band_mix.h"
#include "conditions/block_mix.h"
#include "conditions/soft_limiter.h"

namespace tikora {
namespace {

constexpr std::int32_t kRate = 11025;
constexpr int kSamples = 12 * kRate;  // a dozen stretches and more
// Loud: a root mean square of 10000, so the limiter bends its peaks.
constexpr double kPower = 1e8;

struct Read {
  std::shared_ptr<BandNoise> noise;  // its table, where inTable points, lives as long
  std::vector<float> values;
  std::vector<const float*> inTable;  // each sample's place in the table; null if joined
  int fromTable = 0;                  // blocks read straight from the table
  int bent = 0;                       // table samples the limiter bent
};

// kSamples of noise read in blocks of `block`, each block checked as it
// comes: a block from the table follows on from the one before it without
// a gap or a repeat, and its 16-bit samples are its values through the
// limiter.
Read readNoise(int block, const SoftLimiter& limiter) {
  Read read;
  read.noise = std::make_shared<BandNoise>(750, kRate, kPower, 42, limiter);
  BandNoise& noise = *read.noise;
  std::vector<float> scratch(static_cast<std::size_t>(block));
  std::vector<std::int16_t> limited(scratch.size());
  const float* previousEnd = nullptr;  // where the last block from the table ended
  for (int at = 0; at < kSamples; at += block) {
    const BandNoise::Block b = noise.next(block, scratch.data());
    if (b.samples) {
      EXPECT_NE(b.values, scratch.data());
      ++read.fromTable;
      // A table block after a table block is the same stretch read on; a
      // block longer than the cross-fade (10 ms) that joined two stretches
      // ends on the table's sample before it.
      if (previousEnd) {
        EXPECT_EQ(b.values, previousEnd) << "at " << at;
      } else if (at > 0 && block > kRate / 100) {
        EXPECT_EQ(b.values[-1], read.values.back()) << "at " << at;
      }
      BlockSignals alone;
      alone.noise = b.values;
      mixToSamples(alone, limiter, limited.data(), block);
      EXPECT_TRUE(std::equal(limited.begin(), limited.end(), b.samples)) << "at " << at;
      for (int k = 0; k < block; ++k)
        read.bent += static_cast<float>(b.samples[k]) != std::nearbyint(b.values[k]);
      previousEnd = b.values + block;
    } else {
      EXPECT_EQ(b.values, scratch.data());
      previousEnd = nullptr;
    }
    read.values.insert(read.values.end(), b.values, b.values + block);
    for (int k = 0; k < block; ++k) read.inTable.push_back(b.samples ? b.values + k : nullptr);
  }
  return read;
}

TEST(BandNoiseTest, TheSamplesAreTheSameInBlocksOfAnyLength) {
  const SoftLimiter limiter(SoftLimiter::kneeFor(20000));
  const Read whole = readNoise(BandMix::kBlock, limiter);
  EXPECT_GT(whole.fromTable, 50);
  EXPECT_GT(whole.bent, 10);
  for (const int block : {1, 7, 1000, 4096}) {
    SCOPED_TRACE(block);
    const Read other = readNoise(block, limiter);
    ASSERT_GE(other.values.size(), static_cast<std::size_t>(kSamples));
    for (int k = 0; k < kSamples; ++k) ASSERT_EQ(other.values[k], whole.values[k]) << k;
  }
}

// Read a sample at a time, each join of two stretches is a cross-fade of
// 10 ms, of equal power (sine in, cosine out), from the old stretch read on
// past its last sample to the new one, which then goes on from the table.
TEST(BandNoiseTest, EachJoinCrossFadesFromWhereTheOldStretchEnded) {
  const SoftLimiter limiter(SoftLimiter::kneeFor(20000));
  const Read read = readNoise(1, limiter);
  constexpr int kFade = kRate / 100;
  std::vector<float> in, out;
  for (int k = 0; k < kFade; ++k) {
    const double angle = std::numbers::pi / 2 * (k + 0.5) / kFade;
    in.push_back(static_cast<float>(std::sin(angle)));
    out.push_back(static_cast<float>(std::cos(angle)));
  }
  int joins = 0;
  for (int k = 1; k < kSamples;) {
    if (read.inTable[k]) {
      ++k;
      continue;
    }
    int end = k;
    while (end < kSamples && !read.inTable[end]) ++end;
    if (end == kSamples) break;
    SCOPED_TRACE(testing::Message() << "join at " << k);
    ASSERT_EQ(end - k, kFade);
    const float* oldGoesOn = read.inTable[k - 1] + 1;
    const float* newStarts = read.inTable[end] - kFade;
    for (int i = 0; i < kFade; ++i) {
      ASSERT_EQ(read.values[k + i], in[i] * newStarts[i] + out[i] * oldGoesOn[i]) << i;
    }
    ++joins;
    k = end;
  }
  EXPECT_GT(joins, 10);
}

// Where the exercise is silent the mix is the noise alone, through the
// limiter, block after block: here a single word space of ten seconds under
// noise 10 dB louder than the tone.
TEST(BandNoiseTest, TheMixOfNoiseAloneIsTheNoiseThroughTheLimiter) {
  const KeyingPlan silence{" ", 750 * 6.282 / 11025, kRate, 1653, 55, 20000, Gaps{3, 10 * kRate}};
  BandConditions c;
  c.snrDb = -10;
  c.seed = 8;
  BandMix mix(silence, c);
  // The noise's power as the mix works it out, turned down by the headroom.
  const double toneHz = silence.omega * kRate / (2 * std::numbers::pi);
  double power = silence.amplitude * silence.amplitude / 2 / std::pow(10.0, *c.snrDb / 10) /
                 BandNoise::bandShare(toneHz, kRate);
  ASSERT_LT(mix.headroom(), 1);
  power *= static_cast<double>(mix.headroom()) * mix.headroom();
  const SoftLimiter limiter(SoftLimiter::kneeFor(silence.amplitude));
  BandNoise noise(toneHz, kRate, power, c.seed, limiter);
  std::vector<std::int16_t> got(BandMix::kBlock), expected(BandMix::kBlock);
  std::vector<float> scratch(BandMix::kBlock);
  int blocks = 0, bent = 0;
  for (int n; (n = mix.render(got.data())) > 0; ++blocks) {
    const BandNoise::Block b = noise.next(n, scratch.data());
    BlockSignals alone;
    alone.noise = b.values;
    mixToSamples(alone, limiter, expected.data(), n);
    for (int k = 0; k < n; ++k) {
      ASSERT_EQ(got[k], expected[k]) << "block " << blocks << ", sample " << k;
      bent += std::abs(b.values[k]) > limiter.knee();
    }
  }
  EXPECT_GT(blocks, 100);
  EXPECT_GT(bent, 20);
}

}  // namespace
}  // namespace tikora
