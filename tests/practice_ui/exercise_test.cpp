#include "exercise.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "conditions/band_choice.h"
#include "conditions/band_mix.h"
#include "farnsworth.h"
#include "fields_view.h"
#include "files.h"
#include "generator.h"
#include "posix_file_api.h"
#include "temp_dir.h"

namespace tikora {
namespace {

// The player as the exercise uses it: every file it is handed, in order.
class LoadLog : public Player {
 public:
  void carica(const std::string& nome) override { loaded.push_back(nome); }
  std::vector<std::string> loaded;
};

// What the main program's engine writes from the four fields' texts, with
// the same seed and the same draw and spacing as the exercise's.
// An exercise of the practice window with `seed`, in a folder of its own.
struct ExerciseInFolder {
  explicit ExerciseInFolder(std::uint64_t seed)
      : exercise(files, QString::fromStdString(dir.path().string()), QStringLiteral("e.wav"),
                 seed) {}
  test::TempWorkingDir dir;
  PosixFileApi files;
  Exercise exercise;
};

std::string fromTheFields(std::uint64_t seed, const std::array<std::string, 4>& fields,
                          const std::string& alphabet, double effectiveCpm, std::string& groups,
                          const BandConditions& conditions = {}) {
  test::TempWorkingDir dir;
  Modulo1 shared;
  PosixFileApi files;
  Rnd rnd;
  rnd.seed(seed);
  Generator generator(shared, files, rnd, "fields.wav");
  if (!alphabet.empty())
    generator.setGroupDraw(
        [&alphabet](RandomSource& r, double g) { return drawGroups(r, g, alphabet); });
  generator.setGapRule([&](std::string_view text, std::int32_t unitSamples) {
    return farnsworthGaps(text, unitSamples, effectiveCpm, shared.fcamp);
  });
  keyUnderConditions(generator, conditions);
  FieldsView view(fields);
  generator.trx_Click(view);
  EXPECT_EQ(view.status, "Stato: pronto");
  groups = shared.testogruppi;
  return test::readAll("fields.wav");
}

// The exercise hands its numbers to the engine as they are: the file and
// the groups are those the same numbers written in the fields give.
TEST(Exercise, ItsNumbersWriteWhatTheSameFieldsWrite) {
  struct {
    PracticeSettings settings;
    std::array<std::string, 4> fields;  // cpm, groups, frequency, rise and fall
  } const cases[] = {
      {{{CharacterSetKind::All, 0, {}}, 60, 60, 10, 700, 5}, {"60", "10", "700", "5"}},
      {{{CharacterSetKind::Koch, 5, {}}, 200, 150, 10, 700, 5}, {"200", "10", "700", "5"}},
      {{{CharacterSetKind::Custom, 0, "KMR5"}, 90, 40, 7, 650, 3}, {"90", "7", "650", "3"}},
  };
  for (const auto& c : cases) {
    ExerciseInFolder made(17);
    Exercise& exercise = made.exercise;
    LoadLog player;
    const GenerateOutcome outcome = exercise.generate(c.settings, {}, player);
    ASSERT_TRUE(outcome.ok()) << statusLine(outcome);
    const std::string audio = exercise.audioPath().toStdString();
    EXPECT_EQ(player.loaded, (std::vector<std::string>{"", audio}));
    std::string groups;
    const std::string expected = fromTheFields(17, c.fields, alphabetFor(c.settings.characters),
                                               c.settings.effectiveCpm, groups);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(exercise.sentText(), groups) << c.fields[0];
    EXPECT_TRUE(test::readAll(audio) == expected) << c.fields[0];
  }
}

// Under band conditions the exercise keys what tikora-gen's engine path
// keys with the same seed: the same groups as without them, the noise,
// fading, second station and hand drawn from the seed's own streams.
TEST(Exercise, UnderConditionsItKeysWhatTheEngineKeysWithTheSameSeed) {
  PracticeSettings settings{{CharacterSetKind::Koch, 5, {}}, 120, 90, 6, 700, 5};
  std::string plainGroups;
  const std::string plain = fromTheFields(23, {"120", "6", "700", "5"},
                                          alphabetFor(settings.characters), 90, plainGroups);
  for (ConditionsKind kind : {ConditionsKind::Good, ConditionsKind::Medium, ConditionsKind::Hard}) {
    settings.conditions = practiceConditions(kind, {}, settings.characterCpm);
    ExerciseInFolder made(23);
    Exercise& exercise = made.exercise;
    LoadLog player;
    ASSERT_TRUE(exercise.generate(settings, {}, player).ok());
    BandConditions band = *bandPreset(conditionsKindName(kind), 120);
    band.seed = 23;
    std::string groups;
    const std::string expected = fromTheFields(23, {"120", "6", "700", "5"},
                                               alphabetFor(settings.characters), 90, groups, band);
    const std::string audio = test::readAll(exercise.audioPath().toStdString());
    EXPECT_EQ(exercise.sentText(), plainGroups);
    EXPECT_EQ(groups, plainGroups);
    EXPECT_TRUE(audio == expected) << conditionsKindName(kind);
    EXPECT_FALSE(audio == plain) << conditionsKindName(kind);
  }
}

// A value the engine refuses comes back as its problem: nothing is sent and
// the player is left without a file.
TEST(Exercise, ARefusedValueLeavesNothingToPlay) {
  struct {
    PracticeSettings settings;
    GenerateProblem problem;
  } const cases[] = {
      {{{CharacterSetKind::All, 0, {}}, 10, 10, 5, 700, 5}, GenerateProblem::Speed},
      {{{CharacterSetKind::All, 0, {}}, 60, 60, 5, 20, 5}, GenerateProblem::Frequency},
      {{{CharacterSetKind::All, 0, {}}, 60, 60, 0, 700, 5}, GenerateProblem::Groups},
      {{{CharacterSetKind::All, 0, {}}, 550, 550, 5, 700, 20}, GenerateProblem::RiseFall},
  };
  for (const auto& c : cases) {
    ExerciseInFolder made(3);
    Exercise& exercise = made.exercise;
    LoadLog player;
    EXPECT_EQ(exercise.generate(c.settings, {}, player).problem, c.problem);
    EXPECT_EQ(exercise.sentText(), "");
    EXPECT_EQ(player.loaded, std::vector<std::string>{""});
  }
}

}  // namespace
}  // namespace tikora
