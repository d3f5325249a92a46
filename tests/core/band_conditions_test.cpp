#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "conditions/band_mix.h"
#include "conditions/block_mix.h"
#include "conditions/envelope.h"
#include "conditions/soft_limiter.h"
#include "fake_file_api.h"
#include "generator.h"
#include "recording_view.h"
#include "scripted_keyer.h"
#include "scripted_random.h"
#include "wav_header.h"
#include "wav_size.h"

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
  const std::vector<float> mix = {0, 1.5f, -2.5f, 2.5f, -3.5f, 24000, 1e7f, -1e7f, -0.5f, 30000};
  std::vector<std::int16_t> out(mix.size());
  BlockSignals parts;
  parts.noise = mix.data();
  mixToSamples(parts, limiter, out.data(), static_cast<int>(mix.size()));
  // Halves to even; beyond the knee bent, never clipped.
  EXPECT_EQ(std::vector<std::int16_t>(out.begin(), out.end() - 1),
            (std::vector<std::int16_t>{0, 2, -2, 2, -4, 24000, 32767, -32767, 0}));
  EXPECT_GT(out.back(), 0.75f * 32767);
  EXPECT_LT(out.back(), 30000);
}

// A block's mix, sample by sample as its parts describe it, through the
// limiter.
std::vector<std::int16_t> naiveMix(const BlockSignals& p, const SoftLimiter& limiter, int n) {
  std::vector<std::int16_t> out;
  for (int k = 0; k < n; ++k) {
    float y = 0;
    if (p.wanted) {
      const ToneShare& w = *p.wanted;
      const int j = k / kLevelStretch;
      float gain = w.from[j] + w.step[j] * static_cast<float>(k % kLevelStretch);
      if (w.env) gain *= w.env[k];
      y = gain * (w.a * w.cos[k] + w.b * w.sin[k]);
    }
    if (p.other) {
      float t = p.other->a * p.other->cos[k] + p.other->b * p.other->sin[k];
      if (p.other->env) t *= p.other->env[k];
      y = p.wanted ? y + t : t;
    }
    if (p.noise) y = p.wanted || p.other ? y + p.noise[k] : p.noise[k];
    const float whole = std::nearbyint(y);
    out.push_back(std::abs(whole) > std::floor(limiter.knee())
                      ? SoftLimiter::nearest(limiter.limit(y))
                      : static_cast<std::int16_t>(whole));
  }
  return out;
}

// Every mix of parts, loud enough for the limiter in places, at lengths
// that leave vector remainders: the one pass gives the sample-by-sample
// mix, and the baseline and the AVX2 builds give the same bytes.
TEST(BlockMixTest, EveryMixIsTheSampleBySampleMixOnEveryProcessor) {
  constexpr int kLength = 2 * kLevelStretch;
  const SoftLimiter limiter(SoftLimiter::kneeFor(20000));
  ToneBlock wantedTone(0.43, kLength);
  ToneBlock otherTone(0.52, kLength);
  for (int k = 0; k < 5; ++k) wantedTone.advance();
  std::vector<float> wantedEnv(kLength), otherEnv(kLength), noise(kLength);
  for (int k = 0; k < kLength; ++k) {
    wantedEnv[static_cast<std::size_t>(k)] = static_cast<float>(k % 50) / 49;
    otherEnv[static_cast<std::size_t>(k)] = static_cast<float>(k % 33) / 32;
    noise[static_cast<std::size_t>(k)] = 9000 * std::sin(0.7f * static_cast<float>(k * k % 97));
  }
  const float from[] = {21000, 12000.5f};
  const float step[] = {-35.25f, 20};
  int bent = 0;
  for (int mix = 0; mix < 3 * 3 * 2; ++mix) {
    const int wanted = mix % 3, other = mix / 3 % 3;
    ToneShare w = wantedTone.share(1, wanted == 2 ? wantedEnv.data() : nullptr);
    w.from = from;
    w.step = step;
    const ToneShare o = otherTone.share(14000, other == 2 ? otherEnv.data() : nullptr);
    BlockSignals parts;
    parts.wanted = wanted > 0 ? &w : nullptr;
    parts.other = other > 0 ? &o : nullptr;
    parts.noise = mix >= 9 ? noise.data() : nullptr;
    for (const int n : {1, 7, 8, 100, 255, kLength}) {
      SCOPED_TRACE(testing::Message() << "mix " << mix << ", " << n << " samples");
      const std::vector<std::int16_t> expected = naiveMix(parts, limiter, n);
      std::vector<std::int16_t> baseline(static_cast<std::size_t>(n)), wide(baseline);
      mixToSamplesBaseline(parts, limiter, baseline.data(), n);
      mixToSamplesWide(parts, limiter, wide.data(), n);
      EXPECT_EQ(baseline, expected);
      EXPECT_EQ(wide, baseline);
      for (const std::int16_t s : expected) bent += std::abs(s) > limiter.knee() ? 1 : 0;
    }
  }
  EXPECT_GT(bent, 100);
  if (!wideMixRuns()) GTEST_SKIP() << "this processor has no AVX2: both builds were the baseline";
}

// The default exercise's first groups, keyed at 35 characters per minute.
KeyingPlan plan(std::string_view text = "TKEFK HWQWE WESJH ") {
  return {text, 750 * 6.282 / 11025, 11025, 1653, 55, 20000, std::nullopt};
}

std::vector<std::int16_t> rendered(const BandConditions& c, const KeyingPlan& keyed = plan()) {
  BandMix mix(keyed, c);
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

// The body's length is known before keying: the hand's lengths are drawn
// alike, and without a hand it is the plain keying's length.
TEST(BandMixTest, TheBodyIsKnownBeforeKeying) {
  const std::uint32_t plain = *corpoWav(plan().text, 2 * plan().unitSamples, plan().gaps);
  for (const double hand : {0.0, 5.0, 15.0, 25.0}) {
    for (const std::uint64_t seed : {1u, 2u, 77u}) {
      BandConditions c;
      c.handPercent = hand;
      c.seed = seed;
      c.snrDb = 6;
      const std::optional<std::uint32_t> body = bodyUnderConditions(plan(), c);
      ASSERT_TRUE(body);
      EXPECT_EQ(*body, 2 * rendered(c).size()) << hand << " % " << seed;
      if (hand == 0) {
        EXPECT_EQ(*body, plain);
      } else {
        EXPECT_NE(*body, plain) << hand << " % " << seed;
      }
    }
  }
  // At the largest body a WAV file can describe, and one sample past it.
  const std::int64_t most = kMaxCorpoWav / 2;
  KeyingPlan edge{" ", 0.4, 11025, 1653, 55, 20000, Gaps{3, most}};
  BandConditions c;
  c.snrDb = 6;
  EXPECT_EQ(bodyUnderConditions(edge, c), std::optional<std::uint32_t>(2 * most));
  edge.gaps = Gaps{3, most + 1};
  EXPECT_EQ(bodyUnderConditions(edge, c), std::nullopt);
  c.handPercent = 25;  // the hand may shorten it, but not by half
  edge.gaps = Gaps{3, 2 * most};
  EXPECT_EQ(bodyUnderConditions(edge, c), std::nullopt);
}

// Keyed into a file (the mix built before the text and its gaps are known),
// the exercise is its mix block by block, however the chunks fall; and after
// the header and the first chunk, every write starts on a bound of the
// system's pages (the header's 44 bytes made up for).
TEST(BandMixTest, TheFileIsTheMixInWritesFromPageBounds) {
  const std::string text = "TKEFK HWQWE WESJH XBDKA 5QVN2 KLMOP RSTUV ABCDE FGHIJ ";
  BandConditions c;
  c.snrDb = 6;
  c.fading = FadingSettings{10, 3};
  c.interference = InterferenceSettings{300, -6, 60};
  c.handPercent = 10;
  c.seed = 9;
  std::vector<std::string> log;
  test::FakeFileApi files{log};
  const FileHandle file = files.create("band.wav");
  const std::vector<char> header(kHeaderBytes);
  ASSERT_TRUE(files.write(file, header.data(), header.size()));
  log.clear();
  FirstError errors;
  KeyingPlan spaced = plan(text);  // with gaps of its own, as Farnsworth's
  spaced.gaps = Gaps{5 * std::int64_t{spaced.unitSamples}, 9 * std::int64_t{spaced.unitSamples}};
  const std::int64_t keyed = keyUnderConditions(files, file, spaced, c, errors);
  EXPECT_FALSE(errors.code());

  const std::vector<std::int16_t> mix = rendered(c, spaced);
  const std::vector<std::uint8_t>& wav = files.contents("band.wav");
  ASSERT_EQ(keyed, static_cast<std::int64_t>(2 * mix.size()));
  ASSERT_EQ(wav.size(), kHeaderBytes + 2 * mix.size());
  for (std::size_t k = 0; k < mix.size(); ++k) {
    const auto sample =
        static_cast<std::int16_t>(wav[kHeaderBytes + 2 * k] | wav[kHeaderBytes + 2 * k + 1] << 8);
    ASSERT_EQ(sample, mix[k]) << "sample " << k;
  }
  ASSERT_GE(log.size(), 4u) << "several chunks";
  std::size_t at = kHeaderBytes;
  for (std::size_t w = 0; w < log.size(); ++w) {
    if (w > 0) {
      EXPECT_EQ(at % 4096, 0u) << "write " << w << " starts at " << at;
    }
    at += std::stoul(log[w].substr(log[w].find(' ') + 1));
  }
}

// Begun before the file is opened (the text and its gaps given later) or
// made when the keying starts, the exercise is the same, byte for byte.
TEST(BandMixTest, AKeyingBegunEarlyKeysTheSameFile) {
  BandConditions c;
  c.handPercent = 10;
  c.snrDb = 10;
  c.fading = FadingSettings{6, 2};
  c.seed = 5;
  std::vector<std::uint8_t> files[2];
  for (const bool early : {true, false}) {
    std::vector<std::string> log;
    test::FakeFileApi api{log};
    test::ScriptedRandom rnd({0.1f, 0.7f, 0.3f, 0.9f, 0.5f, 0.2f, 0.8f, 0.4f, 0.6f, 0.05f});
    Modulo1 shared;
    Generator generator{shared, api, rnd};
    // Gaps of their own, which only the text's keying can bring.
    generator.setGapRule([](std::string_view, std::int32_t unit) {
      return Gaps{5 * std::int64_t{unit}, 9 * std::int64_t{unit}};
    });
    if (early) {
      keyUnderConditions(generator, c);
    } else {
      // A keyer that begins nothing before the file.
      auto late = std::make_shared<test::ScriptedKeyer>();
      late->onSize = [&c](const KeyingPlan& p) { return bodyUnderConditions(p, c); };
      late->onKey = [&c](SampleSink& s, const KeyingPlan& p) {
        return keyUnderConditions(s, p, c);
      };
      generator.setBodyKeyer(late);
    }
    test::RecordingView view{log};
    view.fields[1] = "2";
    generator.trx_Click(view);
    ASSERT_EQ(view.status, "Stato: pronto");
    files[early] = api.contents(kAudioFile);
  }
  ASSERT_GT(files[0].size(), 44u);
  EXPECT_EQ(files[1], files[0]);
}

// A keying begun for other tones or timing than the exercise's is not used
// for it; one begun for the same is, whatever the text.
TEST(BandMixTest, AKeyingBegunSuitsOnlyTheSameTonesAndTiming) {
  BandConditions c;
  c.snrDb = 6;
  const BandKeying begun(plan(""), c);
  EXPECT_TRUE(begun.suits(plan()));
  const struct {
    const char* name;
    void (*change)(KeyingPlan&);
  } cases[] = {
      {"tone", [](KeyingPlan& p) { p.omega *= 1.01; }},
      {"rate", [](KeyingPlan& p) { p.rate = 22050; }},
      {"unit", [](KeyingPlan& p) { ++p.unitSamples; }},
      {"ramp", [](KeyingPlan& p) { ++p.rampSamples; }},
      {"amplitude", [](KeyingPlan& p) { p.amplitude = 10000; }},
  };
  for (const auto& k : cases) {
    KeyingPlan other = plan();
    k.change(other);
    EXPECT_FALSE(begun.suits(other)) << k.name;
  }
}

// Under conditions the header tells the body that was keyed, and an
// exercise too long for one WAV file is refused before any of it is keyed.
TEST(BandMixTest, TheGeneratorKeysUnderConditionsWithinOneWavFile) {
  std::vector<std::string> log;
  test::FakeFileApi files{log};
  test::ScriptedRandom rnd;
  Modulo1 shared;
  Generator generator{shared, files, rnd};
  test::RecordingView view{log};
  view.fields[1] = "2";
  BandConditions c;
  c.handPercent = 20;
  c.snrDb = 10;
  c.seed = 5;
  keyUnderConditions(generator, c);
  generator.trx_Click(view);
  ASSERT_EQ(view.status, "Stato: pronto");
  const std::vector<std::uint8_t>& wav = files.contents(kAudioFile);
  ASSERT_GT(wav.size(), 44u);
  const std::uint32_t dataSize =
      wav[40] | wav[41] << 8 | wav[42] << 16 | std::uint32_t{wav[43]} << 24;
  EXPECT_EQ(dataSize, wav.size() - 44);

  log.clear();
  files.writes = 0;
  generator.setGapRule([](std::string_view, std::int32_t) { return Gaps{3, 1LL << 31}; });
  generator.trx_Click(view);
  EXPECT_EQ(view.status, kStatoTroppoLungo);
  EXPECT_EQ(files.writes, 1) << "only the header was written";
  EXPECT_TRUE(std::find(log.begin(), log.end(), "remove drupo.wav") != log.end());
}

}  // namespace
}  // namespace tikora
