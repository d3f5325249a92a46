// The characters of a lesson: the Koch order and a learner's own set.
#include "koch.h"

#include <gtest/gtest.h>

#include "morse.h"

namespace tikora {
namespace {

TEST(Alphabet, TakesEachLetterAndDigitOnceAsACapital) {
  struct {
    const char* set;
    const char* alphabet;
  } const cases[] = {
      {"abcxyz", "ABCXYZ"},  // both ends of the small letters fold
      {"a", "A"},
      {"z", "Z"},
      {"ABCXYZ", "ABCXYZ"},
      {"0123456789", "0123456789"},
      {"k m, 5?", "KM5"},        // blanks and signs are left out
      {"mMkKaA", "MKA"},         // the first of a letter's two cases keeps its place
      {"`{@[/:", ""},            // the neighbours of a-z, A-Z and 0-9
      {"\xC3\xA0\xC3\xA8", ""},  // letters outside ASCII
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(alphabetOf(c.set), c.alphabet) << c.set;
}

TEST(KochOrder, HoldsEveryLetterAndDigitOnce) {
  EXPECT_EQ(kKochOrder.size(), 36u);
  EXPECT_EQ(alphabetOf(kKochOrder), kKochOrder);
  for (char c : kKochOrder) EXPECT_FALSE(morse(c).empty()) << c;
  EXPECT_EQ(kKochOrder.substr(0, 2), "KM");
}

}  // namespace
}  // namespace tikora
