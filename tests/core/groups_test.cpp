/*
 * Checks how five-character practice groups, each followed by a space, are drawn. estraiGruppi
 * spends one draw per group to choose digits or letters, then one draw per character. drawGroups
 * draws every character from a given alphabet or from character weights. Scripted sources tie each
 * draw to one outcome, seeded Rnd sources tie whole recorded texts, and altezzaGruppi is checked
 * against the text length.
 */
#include "groups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "scripted_random.h"

namespace tikora {
namespace {

constexpr float kJustBelowOne = 0.99999994f;  // the largest float below 1

TEST(EstraiGruppi, KindDrawThenOneDrawPerCharacter) {
  // First group: 0.1449999 chooses digits, then floor(u × 10) gives 0, 5 (0.55 → 5.5), 9, 1, 9.
  // Second group: 0.145 chooses letters, then floor(u × 26) gives A, N (0.5 → 13), Z, B (0.04 →
  // 1.04), Y.
  test::ScriptedRandom rnd({0.1449999f, 0.0f, 0.55f, kJustBelowOne, 0.1f, 0.95f,  // digits
                            0.145f, 0.0f, 0.5f, kJustBelowOne, 0.04f, 0.96f});    // letters
  EXPECT_EQ(estraiGruppi(rnd, 2), "05919 ANZBY ");
  EXPECT_EQ(rnd.draws, 12u);
}

TEST(DrawGroups, OneDrawPerCharacterFromTheAlphabetAlone) {
  // Three characters, so floor(u × 3): 0.34 → 1.02 → M, and 0.3333 → 0.9999 → K. The four draws
  // past the script give K, and 2.9 makes two groups of ten draws with no kind draw.
  test::ScriptedRandom rnd({0.0f, 0.34f, 0.67f, kJustBelowOne, 0.3333f, 0.5f});
  EXPECT_EQ(drawGroups(rnd, 2.9, "KMU"), "KMUUK MKKKK ");
  EXPECT_EQ(rnd.draws, 10u);
  test::ScriptedRandom none;
  EXPECT_EQ(drawGroups(none, 0.5, "KM"), "");
}

struct DrawCase {
  double u;
  char drawn;
};

TEST(DrawWeighted, PicksTheCharacterWhoseShareHoldsTheValue) {
  const std::vector<CharacterWeight> weights = {{'K', 1}, {'M', 3}, {'R', 0}, {'S', 4}};
  // Shares of 8: K [0, 1/8), M [1/8, 4/8), S [4/8, 1); R never.
  const DrawCase table[] = {{0.0, 'K'},    {0.1249, 'K'}, {0.125, 'M'},
                            {0.4999, 'M'}, {0.5, 'S'},    {std::nextafter(1.0, 0.0), 'S'}};
  for (const DrawCase& c : table) EXPECT_EQ(drawWeighted(weights, c.u), c.drawn) << c.u;
  // With no weights there is no character to draw, and the result is the zero character.
  EXPECT_EQ(drawWeighted({}, 0.5), 0);
}

TEST(DrawWeighted, AnEvenSpreadOfValuesGivesEachCharacterItsShare) {
  const std::vector<CharacterWeight> weights = {{'K', 1}, {'M', 2}, {'R', 1}, {'S', 3}};
  // Shares of 7.
  constexpr int kDraws = 7000;
  std::map<char, int> drawn;
  // The midpoints (i + 0.5) / 7000 never land on a boundary k / 7, so each weight unit collects
  // exactly 7000 / 7 = 1000 values.
  for (int i = 0; i < kDraws; ++i) ++drawn[drawWeighted(weights, (i + 0.5) / kDraws)];
  EXPECT_EQ(drawn, (std::map<char, int>{{'K', 1000}, {'M', 2000}, {'R', 1000}, {'S', 3000}}));
}

// The draws as they were before the weighted one moved here, recorded from
// the same seeds: tikora-gen --chars KMURES5 --groups 15 --seed 42, and the
// practice window's adaptive groups with these weights and seed 17.
TEST(DrawGroups, TheSameSeedDrawsTheGroupsItAlwaysDrew) {
  Rnd plain;
  plain.seed(42);
  EXPECT_EQ(drawGroups(plain, 15, "KMURES5"),
            "SRUSE SR5KS S55KS 5M5RR EUMKE 5UESM MUERE USS5R 5MKM5 RKE55 5SKKS EKM55 RS5RU "
            "ES5MR KS5SU ");
  Rnd weighted;
  weighted.seed(17);
  const std::vector<CharacterWeight> weights = {{'K', 3},    {'M', 1}, {'U', 1.5}, {'R', 1},
                                                {'E', 2.25}, {'S', 1}, {'N', 1},   {'A', 1}};
  EXPECT_EQ(drawGroups(weighted, 12, weights),
            "SSKMU SMUKN SUKES SENSE UKKRK KRASK AUMUR MKKRU MEAAK MKNKM NUUKU UKSAK ");
}

// Equal weights are the unweighted draw: from the same seed, the same groups.
// Unequal weights take the same draws and favour the heavier characters.
TEST(DrawGroups, WeightedAndUnweightedFromTheSameSeed) {
  for (std::uint64_t seed : {1u, 7u, 2026u}) {
    for (std::string_view alphabet : {"KM", "KMURES5", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"}) {
      std::vector<CharacterWeight> even;
      for (char c : alphabet) even.push_back({c, 2.5});
      Rnd a;
      Rnd b;
      a.seed(seed);
      b.seed(seed);
      EXPECT_EQ(drawGroups(a, 20, even), drawGroups(b, 20, alphabet)) << seed << ' ' << alphabet;
      // Equal next values show that the weighted path also used exactly one draw per character.
      EXPECT_EQ(a.next(), b.next()) << "both took as many draws";
    }
  }
  Rnd a;
  Rnd b;
  a.seed(3);
  b.seed(3);
  const std::string plain = drawGroups(a, 100, "KM");
  const std::string heavy = drawGroups(b, 100, std::vector<CharacterWeight>{{'K', 3}, {'M', 1}});
  ASSERT_EQ(heavy.size(), plain.size());
  const auto ks = [](const std::string& text) { return std::count(text.begin(), text.end(), 'K'); };
  // K's share grows from 1/2 to 3/4 of the 500 characters, about 125 more.
  EXPECT_GT(ks(heavy), ks(plain) + 100);
  for (std::size_t k = 0; k < plain.size(); ++k) {
    // Both runs read the same values, and K's range [0, 3/4) covers the plain draw's [0, 1/2), so
    // any value that gave K before still does.
    if (plain[k] == 'K') {
      EXPECT_EQ(heavy[k], 'K') << k << ": a heavier K keeps every K it had";
    }
  }
}

// A source that can return 1 itself (as std::generate_canonical can) still
// draws only the last character, never one past it.
TEST(DrawGroups, ADrawOfOneIsTheLastCharacter) {
  // 0.5 picks letters and 0.0 picks digits, so every 1.0 after them must land on Z or 9.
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
  // Digits take only the low end of the kind draw (0.1449999 gives digits, 0.145 letters), so they
  // should fill some groups but fewer than half.
  EXPECT_LT(digitGroups, 50);
}

TEST(AltezzaGruppi, FollowsTheTextLength) {
  // The height is n / 264 × 2000 + 700: 264 characters give 2700, none give 700.
  EXPECT_EQ(altezzaGruppi(264), 2700.0f);
  EXPECT_EQ(altezzaGruppi(0), 700.0f);
  EXPECT_EQ(altezzaGruppi(288), static_cast<float>(288.0 / 264 * 2000 + 700));
}

}  // namespace
}  // namespace tikora
