/*
 * Checks the setup rules on a Modulo1: which option index each sample rate maps to, how
 * applicaSetup turns the amplitude text into ampiezza and the option into fcamp, and how decimale
 * prints an amplitude.
 */
#include "setup_logic.h"

#include <gtest/gtest.h>

#include "settings_file.h"

namespace tikora {
namespace {

TEST(SetupLogic, OptionForEachRate) {
  EXPECT_EQ(opzionePerFrequenza(11025), 0);
  EXPECT_EQ(opzionePerFrequenza(22050), 1);
  EXPECT_EQ(opzionePerFrequenza(44100), 2);
  EXPECT_EQ(opzionePerFrequenza(8000), -1);
}

TEST(SetupLogic, OkReadsTheAmplitudeText) {
  // As expected here, text under 1000, empty, non-numeric or negative yields 1000, values above
  // 32767 are capped to it, and "1234,5" stops at the comma.
  const struct {
    const char* text;
    double ampiezza;
  } cases[] = {{"500", 1000},     {"", 1000},       {"forte", 1000}, {"25 000", 25000},
               {"1234,5", 1234},  {"40000", 32767}, {"1000", 1000},  {"20000.5", 20000.5},
               {"&H7FFF", 32767}, {"-30000", 1000}};
  for (const auto& c : cases) {
    Modulo1 m;
    applicaSetup(m, 1, c.text);
    EXPECT_EQ(m.ampiezza, c.ampiezza) << c.text;
    EXPECT_EQ(m.fcamp, 22050);
  }
}

TEST(SetupLogic, OkWithoutOneOfTheThreeOptionsKeepsTheRate) {
  // Option -1, and 3 or 4 beyond the three rates, leave fcamp untouched, while 0 to 2 overwrite it
  // even from 8000.
  for (int option : {-1, 3, 4}) {
    Modulo1 m;
    m.fcamp = 44100;
    applicaSetup(m, option, "20000");
    EXPECT_EQ(m.fcamp, 44100) << option;
  }
  for (int option : {0, 1, 2}) {
    Modulo1 m;
    m.fcamp = 8000;
    applicaSetup(m, option, "20000");
    EXPECT_EQ(m.fcamp, kRateOptions[option]) << option;
  }
}

TEST(SetupLogic, AmplitudeIsShownInPlainDigits) {
  EXPECT_EQ(decimale(20000), "20000");
  EXPECT_EQ(decimale(1234.5), "1234.5");
  EXPECT_EQ(decimale(32767), "32767");
}

}  // namespace
}  // namespace tikora
