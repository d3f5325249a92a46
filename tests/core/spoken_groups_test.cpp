#include "spoken_groups.h"

#include <gtest/gtest.h>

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

INSTANTIATE_TEST_SUITE_P(
    Texts, SpokenGroupsTest,
    testing::Values(Case{"", "Nessun gruppo."}, Case{"KXQZT ", "1 gruppo. K X Q Z T."},
                    Case{"KXQZT 40177 ABCDE ", "3 gruppi. K X Q Z T. 4 0 1 7 7. A B C D E."},
                    // Blanks only separate groups, however many there are.
                    Case{"  AB  C ", "2 gruppi. A B. C."}));

}  // namespace
}  // namespace tikora
