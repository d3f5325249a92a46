#include "copy_record.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "signs.h"

namespace tikora {
namespace {

TEST(PracticeRecordOfACheck, CountsAndTalliesEachSentCharacter) {
  const PracticeSettings settings{{CharacterSetKind::Koch, 4, {}}, 120, 80, 3, 650, 4};
  // The group "é" missed, M copied as X, Q added.
  const PracticeRecord r = practiceRecord(compareCopy("é KMK RK", "kxk rkq"), "KMK RK", settings,
                                          "2026-12-17T07:00:00Z");
  EXPECT_EQ(r.dateTimeUtc, "2026-12-17T07:00:00Z");
  EXPECT_EQ(r.settings, settings);
  EXPECT_EQ(r.counts, (PracticeCounts{6, 4, 1, 1, 1, 3, 0}));
  EXPECT_DOUBLE_EQ(r.errorRate, 3.0 / 6);
  // In the order they were first sent; only keyed characters; an added
  // character is no error of a sent one.
  const std::vector<CharacterTally> tallies = {{'K', 3, 0}, {'M', 1, 1}, {'R', 1, 0}};
  EXPECT_EQ(r.characters, tallies);
}

TEST(PracticeRecordOfACheck, NothingSentHasNoErrorRate) {
  const PracticeRecord r = practiceRecord(compareCopy("", "AB"), "", {}, "");
  EXPECT_EQ(r.counts, (PracticeCounts{0, 0, 0, 0, 2, 0, 0}));
  EXPECT_EQ(r.errorRate, 0.0);
  EXPECT_TRUE(r.characters.empty());
}

// An answer key's text gives its keyed characters: notes left out, so that a
// "(" in a note does not stand for the <KN> of the groups; prosigns and "×"
// as their bytes; what has no code dropped.
TEST(PracticeRecordOfACheck, AnAnswerKeysTextGivesItsKeyedCharacters) {
  EXPECT_EQ(keyedOfSentText("# Tikora (10 gruppi) +\n\xEF\xBB\xBF# testa\n<kn>K ;<AR>\n×é=\r\n"),
            "\x13K\x10\x17=");
  // A key saved with old Mac line ends (CR) keeps its groups.
  EXPECT_EQ(keyedOfSentText("# Tikora (1 gruppo)\r<kn>K\r"), "\x13K");
  const std::string key = "# (\n<KN>K <kn>";
  const PracticeRecord r = practiceRecord(compareCopy(key, "(K KN"), keyedOfSentText(key), {}, "");
  EXPECT_EQ(r.characters, (std::vector<CharacterTally>{{'\x13', 2, 1}, {'K', 1, 0}}));
}

// Every sign is tallied as the byte that keyed it (signs.h), prosigns
// included, however the copy wrote it: the copy is checked against the sent
// text as written, as the practice window checks it. Each case keys every
// character once; `wrong` are those the copy gets wrong.
struct TallyCase {
  const char* keyed;
  const char* copy;
  std::string_view wrong;
};

class SignTallies : public testing::TestWithParam<TallyCase> {};

TEST_P(SignTallies, CountEveryKeyedCharacter) {
  const TallyCase& c = GetParam();
  std::vector<CharacterTally> expected;
  for (char k : std::string_view(c.keyed))
    if (k != ' ') expected.push_back({k, 1, c.wrong.find(k) != std::string_view::npos});
  const PracticeRecord r =
      practiceRecord(compareCopy(writtenSigns(c.keyed), c.copy), c.keyed, {}, "");
  EXPECT_EQ(r.characters, expected) << c.copy;
}

INSTANTIATE_TEST_SUITE_P(PracticeRecordOfACheck, SignTallies,
                         testing::Values(
                             // Every prosign copied right, written out or as its punctuation twin.
                             TallyCase{"\x10\x11\x12\x13\x14\x15\x16", "+<sk>=(<BK><sn><ct>", ""},
                             // SK missed, BK copied as B, SN and CT in a group of letters.
                             TallyCase{"\x11K \x14\x15 E\x16", "K B<SN> EE", "\x11\x14\x16"},
                             // All the punctuation and the multiplication sign, one wrong.
                             TallyCase{".,:?'-/()\"=+@\x17", ".,:?'-/()\"=+@E", "\x17"}));

// "+" and <AR> sound alike and a copy cannot tell them apart: both count for
// the one keyed first.
TEST(PracticeRecordOfACheck, TwoSignsThatSoundAlikeCountAsTheFirstKeyed) {
  EXPECT_EQ(practiceRecord(compareCopy("+K<AR>", "+K<AR>"), "+K\x10", {}, "").characters,
            (std::vector<CharacterTally>{{'+', 2, 0}, {'K', 1, 0}}));
  EXPECT_EQ(practiceRecord(compareCopy("<AR>K+", "+K+"), "\x10K+", {}, "").characters,
            (std::vector<CharacterTally>{{'\x10', 2, 0}, {'K', 1, 0}}));
}

}  // namespace
}  // namespace tikora
