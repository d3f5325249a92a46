// Farnsworth spacing: the characters keep their speed and the silences grow
// until the whole exercise averages the effective speed.
#include "farnsworth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "morse.h"

namespace tikora {
namespace {

// Samples of `text` keyed with a unit of `unit` samples and `gaps`.
std::int64_t keyedSamples(std::string_view text, std::int32_t unit, const Gaps& gaps) {
  std::int64_t samples = 0;
  for (char c : text) {
    if (c == ' ')
      samples += gaps.afterGroup;
    else if (!morse(c).empty())
      samples += std::int64_t{unitaCarattere(morse(c))} * unit + gaps.afterCharacter;
  }
  return samples;
}

TEST(Farnsworth, SecondsCountOnlyTheKeyedCharacters) {
  EXPECT_EQ(farnsworthSeconds("CQ DE ", 30), 8.0);  // 4 characters at 30 a minute
  EXPECT_EQ(farnsworthSeconds("C! Q ", 30), 4.0);
  EXPECT_EQ(farnsworthSeconds("   ", 30), 0.0);
}

TEST(Farnsworth, TheExerciseLastsWhatTheEffectiveSpeedGives) {
  struct {
    const char* text;
    std::int32_t unit;
    double effective;
    std::int32_t rate;
  } const cases[] = {
      {"KMKMK MMKKM ", 1890, 15, 11025},
      {"CQ CQ DE IK0XYZ K ", 630, 30.5, 11025},
      {"00000 ", 11576, 5, 44100},
      {"E ", 105, 5, 11025},
      {"ABCDE FGHIJ KLMNO ", 3307, 20, 22050},
      {"5Q92H ", 2205, 59.9, 44100},
  };
  for (const auto& c : cases) {
    const std::optional<Gaps> gaps = farnsworthGaps(c.text, c.unit, c.effective, c.rate);
    ASSERT_TRUE(gaps) << c.text;
    const double target = farnsworthSeconds(c.text, c.effective) * c.rate;
    // each gap is rounded to the nearest sample
    const double gapsInText = static_cast<double>(std::string_view(c.text).size());
    EXPECT_NEAR(static_cast<double>(keyedSamples(c.text, c.unit, *gaps)), target, gapsInText)
        << c.text;
    // 3 spacing units after a character, 4 more after a group
    EXPECT_NEAR(static_cast<double>(gaps->afterCharacter) / 3,
                static_cast<double>(gaps->afterGroup) / 4, 1.0)
        << c.text;
    EXPECT_GT(gaps->afterCharacter, 3 * c.unit) << c.text;
  }
}

// "EEEE " is 4 units of tone and 16 spacing units; at 60 characters a minute
// it lasts 4 s, 176400 samples at 44100 Hz, which is 20 units of 8820.
TEST(Farnsworth, ATextAsSlowAsTheEffectiveSpeedKeepsItsSpacing) {
  EXPECT_FALSE(farnsworthGaps("EEEE ", 8820, 60, 44100));
  EXPECT_FALSE(farnsworthGaps("EEEE ", 8821, 60, 44100));
  const std::optional<Gaps> stretched = farnsworthGaps("EEEE ", 8819, 60, 44100);
  ASSERT_TRUE(stretched);
  EXPECT_NEAR(static_cast<double>(keyedSamples("EEEE ", 8819, *stretched)), 176400, 5);
  EXPECT_FALSE(farnsworthGaps("", 100, 5, 11025));
  EXPECT_FALSE(farnsworthGaps("!# ", 100, 5, 11025));  // nothing keyed to stretch
}

}  // namespace
}  // namespace tikora
