#include "practice_recipe.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "random_source.h"

namespace tikora {
namespace {

struct Case {
  const char* name;
  PracticeSettings settings;
};

class PracticeKeyTest : public testing::TestWithParam<Case> {};

// The settings of an exported exercise come back from its key whole, not
// from the window's.
TEST_P(PracticeKeyTest, TheKeyGivesBackTheSettings) {
  const PracticeSettings& s = GetParam().settings;
  const PracticeSettings window{
      {CharacterSetKind::Koch, 3, {}}, 20, 20, 1, 500, 2, MaterialKind::Qso};
  const std::string key =
      answerKeyText(describeExercise(practiceFacts(s)), "e.mp3", "e.txt", "KMURE SNAPT ");
  const AnswerKeyReading reading = readAnswerKeyHeader(key);
  ASSERT_EQ(reading.problem, "");
  EXPECT_EQ(settingsFromKey(reading.facts, key, window), s);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, PracticeKeyTest,
    testing::Values(
        Case{"Koch", {{CharacterSetKind::Koch, 12, {}}, 100, 60, 20, 700, 5, MaterialKind::Groups}},
        Case{"All", {{CharacterSetKind::All, 0, {}}, 87, 87, 7, 650, 3, MaterialKind::Calls}},
        Case{"Custom",
             {{CharacterSetKind::Custom, 0, "ABC123"}, 40, 25, 100, 900, 0, MaterialKind::Words}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A sent text without a head: the window's settings, with its groups.
TEST(PracticeKey, ATextWithoutAHeadKeepsTheWindowsSettings) {
  const PracticeSettings window{
      {CharacterSetKind::Koch, 3, {}}, 20, 18, 1, 500, 2, MaterialKind::Groups};
  PracticeSettings expected = window;
  expected.groups = 3;
  EXPECT_EQ(settingsFromKey({}, "# appunti\nAB CD\nEF\n", window), expected);
}

// The recipe draws from the lesson's characters, as many groups as set.
TEST(PracticeRecipe, DrawsTheLessonsGroups) {
  std::string problem;
  const PracticeSettings s{
      {CharacterSetKind::Koch, 2, {}}, 100, 60, 4, 700, 5, MaterialKind::Groups};
  const ExerciseRecipe recipe = practiceRecipe(s, {}, 11025, 0, problem);
  EXPECT_EQ(problem, "");
  EXPECT_EQ(recipe.request.groups, 4);
  Rnd rnd;
  rnd.seed(3);
  const std::string text = recipe.draw(rnd, recipe.request.groups);
  EXPECT_EQ(text.size(), 4u * 6);
  for (char c : text) EXPECT_TRUE(c == 'K' || c == 'M' || c == ' ') << text;
  ASSERT_TRUE(recipe.gaps);
  EXPECT_TRUE(recipe.gaps(text, 100));  // stretched to the effective speed
}

// A set of one's own takes what tikora-gen's --chars takes: letters and
// digits, punctuation, "×" and prosigns written <AR> in any case, each
// once; it keeps them as written and draws from their keyed bytes. A
// character without a code is named, the first one.
TEST(PracticeRecipe, ASetOfOnesOwnTakesSignsAndNamesWhatHasNoCode) {
  struct {
    std::string_view typed;
    std::optional<std::string> written;  // none: refused
    std::string_view keyed;              // drawn from; for a refused set, the refused character
  } const cases[] = {
      {"kmr5", "KMR5", "KMR5"},
      {"k m, k .", "KM,.", "KM,."},
      {".,?/=", ".,?/=", ".,?/="},
      {"<ar> <Sk><bt><KN><bk><sn><ct>", "<AR><SK><BT><KN><BK><SN><CT>",
       "\x10\x11\x12\x13\x14\x15\x16"},
      {"K<AR><ar>+", "K<AR>+", "K\x10+"},
      {"×x:'-()\"@", "×X:'-()\"@", "\x17X:'-()\"@"},
      {"", "", ""},
      {"K%M", std::nullopt, "%"},
      {"KM<XY>", std::nullopt, "<"},
      {"K<AR", std::nullopt, "<"},
      {"KàM", std::nullopt, "à"},
      {"K;M#", std::nullopt, ";"},
  };
  for (const auto& c : cases) {
    std::string refused;
    const std::optional<std::string> written = customSetOf(c.typed, refused);
    EXPECT_EQ(written, c.written) << c.typed;
    if (written) {
      EXPECT_EQ(alphabetFor({CharacterSetKind::Custom, 0, *written}), c.keyed) << c.typed;
    } else {
      EXPECT_EQ(refused, c.keyed) << c.typed;
    }
  }
}

}  // namespace
}  // namespace tikora
