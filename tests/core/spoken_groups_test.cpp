/*
 * Checks the spoken forms of keyed text. spokenGroups announces how many blank-separated groups a
 * text holds, then spells each group's characters. spokenText spells any material and names its
 * signs in Italian words.
 */
#include "spoken_groups.h"

#include <gtest/gtest.h>

#include <utility>

namespace tikora {
namespace {

struct Case {
  const char* testogruppi;
  const char* spoken;
};

class SpokenGroupsTest : public testing::TestWithParam<Case> {};

TEST_P(SpokenGroupsTest, SpellsEveryGroupInOrder) {
  EXPECT_EQ(spokenGroups(GetParam().testogruppi), GetParam().spoken);
}

// An empty text has no group, one group takes the singular and more take the plural, and each
// spelled group ends with a period.
INSTANTIATE_TEST_SUITE_P(
    Texts, SpokenGroupsTest,
    testing::Values(Case{"", "Nessun gruppo."}, Case{"KXQZT ", "1 gruppo. K X Q Z T."},
                    Case{"KXQZT 40177 ABCDE ", "3 gruppi. K X Q Z T. 4 0 1 7 7. A B C D E."},
                    // Blanks only separate groups, however many there are.
                    Case{"  AB  C ", "2 gruppi. A B. C."}));

// Any material: items spelled, signs by the names written out here.
TEST(SpokenText, SpellsEachItemAndNamesTheSigns) {
  // Within one item the named signs run on with no period between them, as in the B T, B K, S N, C
  // T run; only the item's end takes one.
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"CQ DE IK0ABC ", "C Q. D E. I K 0 A B C."},
      {"5NN\x13 ", "5 N N segno K N."},
      {" \x10  \x11 \x12\x14\x15\x16 ",
       "segno A R. segno S K. segno B T segno B K segno S N segno C T."},
      {"QTH? 2\x17"
       "3=6",
       "Q T H punto interrogativo. 2 per 3 uguale 6."},
      {".,:'-/()\"+@",
       "punto virgola due punti apostrofo trattino barra parentesi aperta "
       "parentesi chiusa virgolette più chiocciola."},
  };
  for (const auto& [keyed, spoken] : cases) EXPECT_EQ(spokenText(keyed), spoken) << keyed;
}

}  // namespace
}  // namespace tikora
