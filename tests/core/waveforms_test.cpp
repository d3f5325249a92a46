/*
 * Checks calcolaTempi and sintetizza. calcolaTempi turns a speed in cpm, a tone frequency, a ramp
 * setting and a sample rate into the dot's length and ramp in samples, whether that ramp fits, and
 * a phase step. sintetizza fills the dot, dash and pause buffers from that step and from the
 * settings in a Modulo1. Synthesised runs the two in order, copying punto and rampa from the first
 * into the Modulo1 that the second reads. The tests pin exact samples, the envelope's shape,
 * rounding, saturation and buffer sizes.
 */
#include "waveforms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "case_name.h"
#include "timing.h"

namespace tikora {
namespace {

struct TimingCase {
  double cpm;
  double shp;
  std::int32_t fcamp;
  std::int32_t punto;
  std::int32_t rampa;
  bool valid;
};

class TimingTest : public ::testing::TestWithParam<TimingCase> {};

TEST_P(TimingTest, DotRampAndCheck) {
  const TimingCase& c = GetParam();
  const Tempi t = calcolaTempi(c.cpm, 750, c.shp, c.fcamp);
  EXPECT_EQ(t.punto, c.punto);
  // For a ramp that does not fit, only the flag is compared, not the ramp's value.
  if (c.valid) {
    EXPECT_EQ(t.rampa, c.rampa);
  }
  EXPECT_EQ(t.rampaValida, c.valid);
}

// The ramp follows the rate: a setting of 5 gives 55 samples at 11025, 110 at 22050 and 220 at
// 44100, at 35 or 20 cpm alike.
INSTANTIATE_TEST_SUITE_P(
    Table, TimingTest,
    ::testing::Values(
        TimingCase{35, 5, 11025, 1653, 55, true}, TimingCase{35, 5, 22050, 3307, 110, true},
        TimingCase{35, 5, 44100, 6615, 220, true}, TimingCase{20, 5, 44100, 11576, 220, true},
        // the quotient is rounded before the product: 1124, not 1125
        TimingCase{102.9, 5, 22050, 1124, 110, true}, TimingCase{132.3, 5, 22050, 875, 110, true},
        // exactly half the dot passes, one more sample fails
        TimingCase{550, 4.8, 11025, 105, 52, true}, TimingCase{550, 5, 11025, 105, 55, false},
        // no ramp at all is one sample
        TimingCase{35, 0, 11025, 1653, 1, true}, TimingCase{35, 0.09, 11025, 1653, 1, true},
        // negative and oversized ramps never fit
        TimingCase{35, -0.1, 11025, 1653, 0, false}, TimingCase{35, -1e12, 11025, 1653, 0, false},
        TimingCase{35, 1e12, 11025, 1653, 0, false}, TimingCase{20, 1e300, 44100, 11576, 0, false}),
    [](const auto& info) {
      const TimingCase& c = info.param;
      // Each case is named from its index, speed, ramp setting and rate.
      return test::caseName(
          info.index, {std::to_string(c.cpm), std::to_string(c.shp), std::to_string(c.fcamp)});
    });

TEST(Timing, PhaseStepUsesTheProgramsConstant) {
  // The phase step uses 6.282 rather than 2π, as 750 × 6.282 / 11025.
  EXPECT_DOUBLE_EQ(calcolaTempi(35, 750, 5, 11025).omega, (750 * 6.282) / 11025);
  EXPECT_NEAR(calcolaTempi(35, 750, 5, 11025).omega, 0.42734693877551, 1e-14);
}

struct Synthesised {
  Modulo1 m;
  ElementBuffers b;
  Synthesised(double cpm, double shp, std::int32_t fcamp, double amp) {
    m.fcamp = fcamp;
    m.ampiezza = amp;
    const Tempi t = calcolaTempi(cpm, 750, shp, fcamp);
    m.punto = t.punto;
    m.rampa = t.rampa;
    sintetizza(t.omega, m, b);
  }
};

std::vector<std::int16_t> slice(const std::vector<std::int16_t>& v, std::size_t from,
                                std::size_t count) {
  return {v.begin() + static_cast<std::ptrdiff_t>(from),
          v.begin() + static_cast<std::ptrdiff_t>(from + count)};
}

TEST(Synthesis, DefaultExerciseSamplesAreExact) {
  Synthesised s(35, 5, 11025, 20000);
  // After sintetizza, punto holds twice the dot's 1653 samples, and linea holds three times that.
  EXPECT_EQ(s.m.punto, 3306);
  EXPECT_EQ(s.m.linea, 9918);
  const std::vector<std::int16_t> start = {0, 151, 549, 1046, 1441, 1535, 1191, 381};
  EXPECT_EQ(slice(s.b.bufpunto, 0, 8), start);
  EXPECT_EQ(slice(s.b.buflinea, 0, 8), start);
  // Entry 1653 is the dot's last entry, where the envelope has fallen to zero.
  EXPECT_EQ(s.b.bufpunto[1652], 281);
  EXPECT_EQ(s.b.bufpunto[1653], 0);
  EXPECT_EQ(slice(s.b.buflinea, 4956, 4), (std::vector<std::int16_t>{521, 581, 355, 0}));
  EXPECT_TRUE(std::all_of(s.b.bufpausa.begin(), s.b.bufpausa.begin() + 1654,
                          [](std::int16_t v) { return v == 0; }));
  // the rise is shared by the dot and the dash
  EXPECT_EQ(slice(s.b.bufpunto, 0, 55), slice(s.b.buflinea, 0, 55));
}

// Every entry is the tone scaled by its envelope (a straight rise over the
// first rampa entries, a straight fall over the last), to the nearest integer.
TEST(Synthesis, TheEnvelopeRisesAndFallsStraightOverTheRamp) {
  // n is half of punto, the element's sample count. With rampa 55 at 11025, entry 11 has envelope
  // 11/55 = 0.2, and the 0.5 margin allows for rounding to integers.
  for (const std::int32_t fcamp : {11025, 22050, 44100}) {
    Synthesised s(35, 5, fcamp, 20000);
    const double omega = calcolaTempi(35, 750, 5, fcamp).omega;
    const double r = s.m.rampa;
    for (const auto& [buffer, n] :
         {std::pair{&s.b.bufpunto, s.m.punto / 2}, std::pair{&s.b.buflinea, s.m.linea / 2}}) {
      for (std::int32_t i = 1; i <= n; ++i) {
        const double envelope = std::min({1.0, i / r, (n - i) / r});
        EXPECT_NEAR((*buffer)[static_cast<std::size_t>(i)], 20000 * std::sin(i * omega) * envelope,
                    0.5 + 1e-6)
            << fcamp << " entry " << i << " of " << n;
      }
    }
  }
}

TEST(Synthesis, OneSampleRampIsASteadyToneUpToTheLastEntry) {
  // With rampa 1 the envelope min(1, i, n - i) is 1 for every entry from 1 to n - 1, here 1652,
  // and 0 at n.
  Synthesised s(35, 0, 11025, 20000);
  const double omega = calcolaTempi(35, 750, 0, 11025).omega;
  for (int i : {1, 2, 800, 1651, 1652})
    EXPECT_EQ(s.b.bufpunto[static_cast<std::size_t>(i)],
              static_cast<std::int16_t>(std::nearbyint(20000 * std::sin(i * omega))))
        << i;
  EXPECT_EQ(s.b.bufpunto[1653], 0);
}

TEST(Synthesis, RoundsHalfToEven) {
  // A quarter turn per sample puts the tone's peaks, +-A, on entries 1 and 3.
  const double quarterTurn = 3.14159265358979323846 / 2;
  struct {
    double amplitude;
    std::int16_t peak;
  } const cases[] = {{2.5, 2}, {3.5, 4}, {1000.5, 1000}};
  for (const auto& c : cases) {
    Modulo1 m;
    m.ampiezza = c.amplitude;
    m.punto = 4;
    m.rampa = 1;
    ElementBuffers b;
    // punto is given here directly as 4 samples, so with rampa 1 entries 1 and 3 keep a full
    // envelope. 2.5 rounds to 2 and 3.5 rounds to 4.
    sintetizza(quarterTurn, m, b);
    EXPECT_EQ(b.bufpunto[1], c.peak) << c.amplitude;
    EXPECT_EQ(b.bufpunto[3], -c.peak) << c.amplitude;
  }
}

TEST(Synthesis, LargeAmplitudesSaturateInsteadOfWrapping) {
  // An amplitude of 40000 lies beyond the 16-bit range, so the dash's peaks clamp to 32767 and
  // -32768.
  Synthesised s(35, 5, 11025, 40000);
  const auto [low, high] = std::minmax_element(s.b.buflinea.begin(), s.b.buflinea.end());
  EXPECT_EQ(*high, 32767);
  EXPECT_EQ(*low, -32768);
}

TEST(Synthesis, LongestElementsFitTheirBuffers) {
  Synthesised s(20, 5, 44100, 20000);
  EXPECT_EQ(s.m.punto, 2 * 11576);
  EXPECT_EQ(s.m.linea, 2 * 34728);
  // At 20 cpm and 44100 Hz the dot is 11576 samples and the dash 34728. The buffers hold 20001 and
  // 50001 entries, and the dash's entry 34728 is its closing zero.
  EXPECT_EQ(s.b.bufpunto.size(), 20001u);
  EXPECT_EQ(s.b.buflinea.size(), 50001u);
  EXPECT_EQ(s.b.buflinea[34728], 0);
  EXPECT_NE(s.b.buflinea[34727], 0);
}

}  // namespace
}  // namespace tikora
