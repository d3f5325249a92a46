#include "groups.h"

#include <gtest/gtest.h>

#include <vector>

#include "scripted_random.h"

namespace tikora {
namespace {

constexpr float kJustBelowOne = 0.99999994f;  // the largest float below 1

TEST(EstraiGruppi, KindDrawThenOneDrawPerCharacter) {
  test::ScriptedRandom rnd({0.1449999f, 0.0f, 0.55f, kJustBelowOne, 0.1f, 0.95f,  // digits
                            0.145f, 0.0f, 0.5f, kJustBelowOne, 0.04f, 0.96f});    // letters
  EXPECT_EQ(estraiGruppi(rnd, 2), "05919 ANZBY ");
  EXPECT_EQ(rnd.draws, 12u);
}

TEST(DrawGroups, OneDrawPerCharacterFromTheAlphabetAlone) {
  test::ScriptedRandom rnd({0.0f, 0.34f, 0.67f, kJustBelowOne, 0.3333f, 0.5f});
  EXPECT_EQ(drawGroups(rnd, 2.9, "KMU"), "KMUUK MKKKK ");
  EXPECT_EQ(rnd.draws, 10u);
  test::ScriptedRandom none;
  EXPECT_EQ(drawGroups(none, 0.5, "KM"), "");
}

// A source that can return 1 itself (as std::generate_canonical can) still
// draws only the last character, never one past it.
TEST(DrawGroups, ADrawOfOneIsTheLastCharacter) {
  test::ScriptedRandom letters({0.5f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f});
  EXPECT_EQ(estraiGruppi(letters, 1), "ZZZZZ ");
  test::ScriptedRandom digits({0.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f});
  EXPECT_EQ(estraiGruppi(digits, 1), "99999 ");
  test::ScriptedRandom own({1.0f, 1.0f, 1.0f, 1.0f, 1.0f});
  EXPECT_EQ(drawGroups(own, 1, "KMU"), "UUUUU ");
}

TEST(EstraiGruppi, GroupCountIsTheWholePartOfTheField) {
  struct {
    double g;
    std::size_t groups;
  } const cases[] = {{2.5, 2}, {1.9, 1}, {1, 1}, {0.5, 0}, {0, 0}, {-3, 0}, {100, 100}};
  for (const auto& c : cases) {
    test::ScriptedRandom rnd;
    const std::string text = estraiGruppi(rnd, c.g);
    EXPECT_EQ(text.size(), 6 * c.groups) << c.g;
    EXPECT_EQ(rnd.draws, 6 * c.groups) << c.g;
  }
}

TEST(Rnd, ValuesStayBelowOneAndRepeatWithTheSeed) {
  Rnd a;
  Rnd b;
  a.seed(42);
  b.seed(42);
  std::vector<float> first;
  for (int k = 0; k < 100000; ++k) {
    const float r = a.next();
    ASSERT_GE(r, 0.0f);
    ASSERT_LT(r, 1.0f);
    if (k < 10) first.push_back(r);
  }
  for (float r : first) EXPECT_EQ(b.next(), r);
}

TEST(Rnd, GroupsMixDigitsAndLettersNeverWithinAGroup) {
  Rnd rnd;
  rnd.seed(7);
  const std::string text = estraiGruppi(rnd, 100);
  int digitGroups = 0;
  for (std::size_t g = 0; g < 100; ++g) {
    const std::string group = text.substr(6 * g, 5);
    EXPECT_EQ(text[6 * g + 5], ' ');
    const bool digits = std::isdigit(static_cast<unsigned char>(group[0])) != 0;
    digitGroups += digits;
    for (char c : group)
      EXPECT_EQ(digits ? c >= '0' && c <= '9' : c >= 'A' && c <= 'Z', true) << group;
  }
  EXPECT_GT(digitGroups, 0);
  EXPECT_LT(digitGroups, 50);
}

TEST(AltezzaGruppi, FollowsTheTextLength) {
  EXPECT_EQ(altezzaGruppi(264), 2700.0f);
  EXPECT_EQ(altezzaGruppi(0), 700.0f);
  EXPECT_EQ(altezzaGruppi(288), static_cast<float>(288.0 / 264 * 2000 + 700));
}

}  // namespace
}  // namespace tikora
