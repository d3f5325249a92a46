/*
 * Checks the words a voice says for keyed text. readSigns turns a written text into keyed bytes,
 * with its blanks kept as group breaks. spokenAnswer says them in the chosen voice, spokenSign
 * names one keyed sign, and speechDetails describes when answers are spoken.
 */
#include "spoken_text.h"

#include <gtest/gtest.h>

#include <string>

#include "signs.h"

namespace tikora {
namespace {

struct Case {
  const char* written;  // as a text writes it (signs.h)
  const char* voice;
  const char* spoken;
};

class SpokenTextTest : public testing::TestWithParam<Case> {};

// Every sign reaches the voice as words, never as the byte that keys it.
TEST_P(SpokenTextTest, SaysSignsAsWords) {
  std::string refused;
  // A case the reader refuses stops here, and the message shows the refused text.
  const std::optional<std::string> keyed = readSigns(GetParam().written, true, refused);
  ASSERT_TRUE(keyed) << refused;
  const std::string spoken = spokenAnswer(*keyed, GetParam().voice);
  EXPECT_EQ(spoken, GetParam().spoken);
  // Every character said is at least 0x20, so no control byte that keys a sign reaches the voice.
  for (char c : spoken) EXPECT_GE(static_cast<unsigned char>(c), 0x20) << spoken;
}

// Characters of one group are separated by commas and the group ends with a period, while a
// prosign's letters are separated by a space alone, as in A R.
INSTANTIATE_TEST_SUITE_P(
    Texts, SpokenTextTest,
    testing::Values(Case{"KXQ 401", "it", "K, X, Q. 4, 0, 1."},
                    Case{"A.B, C? ", "it", "A, punto, B, virgola. C, punto interrogativo."},
                    Case{"A.B, C?", "en", "A, full stop, B, comma. C, question mark."},
                    Case{"<AR> <sk>X", "it", "A R. S K, X."}, Case{"<BT><KN>", "en", "B T, K N."},
                    Case{":'-/()\"=+@×", "it",
                         "due punti, apostrofo, trattino, barra, parentesi aperta, parentesi "
                         "chiusa, virgolette, uguale, più, chiocciola, per."},
                    Case{":'-/()\"=+@×", "en",
                         "colon, apostrophe, hyphen, slash, open bracket, close bracket, "
                         "quotation mark, equals, plus, at sign, times."}));

TEST(SpokenText, EveryKeyedSignHasAName) {
  // Only bytes below 0x7F that have a Sign are checked, in both voices, and each must be named by
  // something other than its own byte.
  for (char code = 0; code < 0x7F; ++code) {
    const Sign* sign = signOf(code);
    if (!sign) continue;
    for (const char* voice : {"it", "en"}) {
      const std::string said = spokenSign(code, voice);
      EXPECT_FALSE(said.empty());
      EXPECT_NE(said, std::string(1, code)) << sign->written;
    }
  }
}

TEST(SpokenText, TellsWhenTheAnswersAreSpoken) {
  // The number is the spacing in groups: 1 after each group, 3 every three groups, and 0 only at
  // the end.
  EXPECT_EQ(speechDetails({true, 1, "it"}), "(it) dopo ogni gruppo");
  EXPECT_EQ(speechDetails({true, 3, "en"}), "(en) ogni 3 gruppi");
  EXPECT_EQ(speechDetails({true, 0, "it"}), "(it) alla fine");
}

}  // namespace
}  // namespace tikora
