#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "conditions/band_mix.h"
#include "conditions/envelope.h"
#include "conditions/soft_limiter.h"

namespace tikora {
namespace {

// Stretches of every kind: elements shorter than two ramps, longer than a
// block, silences of one sample.
class ScriptedSource final : public SegmentSource {
 public:
  explicit ScriptedSource(std::vector<Segment> segments) : segments_(std::move(segments)) {}
  bool next(Segment& segment) override {
    if (at_ == segments_.size()) return false;
    segment = segments_[at_++];
    return true;
  }

 private:
  std::vector<Segment> segments_;
  std::size_t at_ = 0;
};

// The envelope sample by sample, as the prebuilt elements shape a tone.
std::vector<float> naiveEnvelope(const std::vector<Segment>& segments, std::int64_t ramp) {
  std::vector<float> env;
  for (const Segment& s : segments) {
    const std::int64_t r = std::max<std::int64_t>(1, std::min(ramp, s.samples / 2));
    for (std::int64_t i = 1; i <= s.samples; ++i) {
      if (!s.tone)
        env.push_back(0);
      else if (i < r)
        env.push_back(static_cast<float>(i) / static_cast<float>(r));
      else if (i < s.samples - r)
        env.push_back(1);
      else
        env.push_back(static_cast<float>(s.samples - i) / static_cast<float>(r));
    }
  }
  return env;
}

TEST(EnvelopeTest, BlocksAreTheSampleBySampleEnvelope) {
  const std::vector<Segment> segments = {{true, 3},    {false, 1},   {true, 1000}, {false, 700},
                                         {true, 40},   {false, 2},   {true, 257},  {false, 256},
                                         {true, 2000}, {false, 513}, {true, 1}};
  const std::vector<float> expected = naiveEnvelope(segments, 30);
  for (const int block : {1, 7, 64, 256}) {
    SCOPED_TRACE(block);
    ScriptedSource source(segments);
    Envelope envelope(source, 30);
    std::vector<float> got;
    std::vector<float> env(static_cast<std::size_t>(block));
    int shaped = 0;
    for (;;) {
      std::fill(env.begin(), env.end(), -1.0f);
      const Envelope::Filled f = envelope.fill(env.data(), block);
      if (f.samples == 0) break;
      if (f.shape == Envelope::Shape::Silent) std::fill(env.begin(), env.end(), 0.0f);
      if (f.shape == Envelope::Shape::Flat) std::fill(env.begin(), env.end(), 1.0f);
      shaped += f.shape == Envelope::Shape::Shaped ? 1 : 0;
      got.insert(got.end(), env.begin(), env.begin() + f.samples);
    }
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t k = 0; k < got.size(); ++k) ASSERT_FLOAT_EQ(got[k], expected[k]) << k;
    EXPECT_GT(shaped, 0);
  }
}

TEST(SoftLimiterTest, KeepsWhatFitsAndBendsTheRestSmoothlyBelowTheCeiling) {
  const SoftLimiter limiter(SoftLimiter::kneeFor(20000));
  EXPECT_FLOAT_EQ(SoftLimiter::kneeFor(20000), 0.75f * 32767);
  EXPECT_FLOAT_EQ(SoftLimiter::kneeFor(28000), 28000);
  EXPECT_FLOAT_EQ(SoftLimiter::kneeFor(32767), 0.9f * 32767);
  float previous = limiter.limit(-1e9f);
  for (float x = -1e6f; x <= 1e6f; x += 7.25f) {
    const float y = limiter.limit(x);
    ASSERT_LE(std::abs(y), 32767) << x;
    ASSERT_GE(y, previous) << x;                    // never turns back
    ASSERT_LE(y - previous, 7.25f * 1.0001f) << x;  // no step: slope at most 1
    if (std::abs(x) <= 0.75f * 32767) {
      ASSERT_EQ(y, x);
    }
    previous = y;
  }
  const std::vector<float> mix = {0, 1.5f, -2.5f, 24000, 1e7f, -1e7f, -0.5f, 30000};
  std::vector<std::int16_t> out(mix.size());
  limiter.toSamples(mix.data(), nullptr, out.data(), static_cast<int>(mix.size()));
  // Halves away from zero; beyond the knee bent, never clipped.
  EXPECT_EQ(std::vector<std::int16_t>(out.begin(), out.end() - 1),
            (std::vector<std::int16_t>{0, 2, -3, 24000, 32767, -32767, -1}));
  EXPECT_GT(out.back(), 0.75f * 32767);
  EXPECT_LT(out.back(), 30000);
}

// The default exercise's first groups, keyed at 35 characters per minute.
KeyingPlan plan() {
  static const std::string text = "TKEFK HWQWE WESJH ";
  return {text, 750 * 6.282 / 11025, 11025, 1653, 55, 20000, std::nullopt};
}

std::vector<std::int16_t> rendered(const BandConditions& c) {
  BandMix mix(plan(), c);
  std::vector<std::int16_t> all;
  std::vector<std::int16_t> block(BandMix::kBlock);
  for (int n; (n = mix.render(block.data())) > 0;)
    all.insert(all.end(), block.begin(), block.begin() + n);
  return all;
}

TEST(BandMixTest, EachConditionDrawsFromItsOwnStream) {
  BandConditions noise;
  noise.snrDb = 10;
  noise.seed = 77;
  BandConditions faded = noise;
  faded.fading = FadingSettings{10, 3};
  const std::vector<std::int16_t> a = rendered(noise);
  const std::vector<std::int16_t> b = rendered(faded);
  ASSERT_EQ(a.size(), b.size());
  EXPECT_NE(a, b);
  // Where the wanted tone is silent (inside the silences, away from the
  // ramps, where a faint tone also rounds to 0), the noise is the same
  // sample for sample.
  BandConditions none;
  none.handPercent = 0;  // the same keying, through the same mix
  const std::vector<std::int16_t> keyed = rendered(none);
  std::size_t silent = 0;
  for (std::size_t k = 0; k < a.size();) {
    std::size_t end = k;
    while (end < a.size() && keyed[end] == 0) ++end;
    for (std::size_t j = k + 100; j + 100 < end; ++j, ++silent) ASSERT_EQ(a[j], b[j]) << j;
    k = end + 1;
  }
  EXPECT_GT(silent, a.size() / 4);
  // Another seed, other noise.
  noise.seed = 78;
  EXPECT_NE(rendered(noise), a);
}

}  // namespace
}  // namespace tikora
