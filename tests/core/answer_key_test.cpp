#include "answer_key.h"

#include <gtest/gtest.h>

#include <string>

#include "copy_score.h"
#include "copy_text.h"

namespace tikora {
namespace {

// A key as the exporters write it, read back: every value it tells comes
// back the same.
TEST(AnswerKey, ReadsBackWhatItsHeadTells) {
  ExerciseFacts facts;
  facts.cpm = 87.5;
  facts.groups = 12;
  facts.frequencyHz = 650;
  facts.riseFallMs = 4;
  facts.characters = "AB, <AR>.";  // a set with the details' own separator
  facts.effectiveCpm = 37.5;       // Farnsworth's, not a whole number
  facts.material = "words";
  facts.seed = 18446744073709551615u;
  facts.speech = "(en) ogni 3 gruppi";
  facts.conditions.snrDb = -3.5;
  facts.conditions.fading = FadingSettings{20, 12};
  facts.conditions.interference = InterferenceSettings{-300, -6, 60};
  facts.conditions.handPercent = 10;
  facts.dateTimeUtc = "2026-12-17T09:30:05Z";
  const std::string key =
      answerKeyText(describeExercise(facts), "dir/lun.mp3", "dir/lun.chiave.txt", "AB CD ");
  EXPECT_NE(key.find("chiave di lun.mp3\n"), std::string::npos) << key;
  EXPECT_NE(key.find("\n# data 2026-12-17T09:30:05Z\n"), std::string::npos) << key;
  EXPECT_TRUE(key.ends_with("\nAB CD\n")) << key;
  const AnswerKeyReading reading = readAnswerKeyHeader(key);
  EXPECT_EQ(reading.problem, "");
  EXPECT_EQ(reading.facts, facts);

  ExerciseFacts lesson;
  lesson.cpm = 100;
  lesson.words = 1;
  lesson.kochLesson = 9;
  lesson.effectiveCpm = 100;  // as fast as the characters, and told all the same
  EXPECT_EQ(readAnswerKeyHeader(answerKeyText(describeExercise(lesson), "a.wav", "k", "X ")).facts,
            lesson);
}

// Line breaks and other control characters in the names and the set of
// characters are escaped: the head keeps its four lines, each a '#' note,
// and a copy of the groups alone is a perfect copy of the key.
// Each file of an export has a title of its own: its day, its number among
// the files exported together and its lesson, each only when known; what the
// title tells is left out of the facts read back.
TEST(AnswerKey, TheTitleTellsTheDayTheNumberAndTheLesson) {
  ExerciseFacts facts;
  facts.cpm = 35;
  facts.groups = 48;
  EXPECT_EQ(describeExercise(facts).title, "Tikora: 48 gruppi a 35 caratteri al minuto");
  facts.day = "2026-12-17";
  facts.number = 3;
  facts.kochLesson = 9;
  EXPECT_EQ(describeExercise(facts).title,
            "Tikora 2026-12-17 n. 3: lezione 9, 48 gruppi a 35 caratteri al minuto");
  const ExerciseFacts read =
      readAnswerKeyHeader(answerKeyText(describeExercise(facts), "e.wav", "k", "AB ")).facts;
  EXPECT_FALSE(read.day || read.number);
  EXPECT_EQ(read.kochLesson, std::optional<int>(9));
}

TEST(AnswerKey, NamesWithLineBreaksStayInTheHead) {
  for (const char* odd : {"a\nB", "a\r\nB", "a\rB", "a\x01\x7F\tB"}) {
    SCOPED_TRACE(odd);
    ExerciseFacts facts;
    facts.cpm = 60;
    facts.groups = 2;
    facts.characters = std::string("KM") + odd;
    const std::string key = answerKeyText(describeExercise(facts), std::string("x") + odd + ".wav",
                                          std::string("k") + odd + ".txt", "KMKMK MMKKM ");
    std::size_t notes = 0;
    std::size_t lines = 0;
    for (std::size_t at = 0; at < key.size(); at = key.find('\n', at) + 1, ++lines)
      notes += key[at] == '#' ? 1 : 0;
    EXPECT_EQ(notes, 3u) << key;
    EXPECT_EQ(lines, 4u) << key;
    EXPECT_EQ(key.find('\r'), std::string::npos) << key;
    EXPECT_NE(key.find("chiave di xa\\"), std::string::npos) << key;
    const CopyComparison perfect = compareCopy(key, "KMKMK MMKKM");
    EXPECT_EQ(perfect.score.groups, 2);
    EXPECT_EQ(perfect.score.perfectGroups, 2);
    EXPECT_EQ(readAnswerKeyHeader(key).problem, "");
  }
}

struct HeadCase {
  const char* name;
  const char* text;
  const char* problem;  // the start of the refusal; "" when read
  std::optional<double> cpm;
  std::optional<std::string> date;
};

class AnswerKeyHeadTest : public testing::TestWithParam<HeadCase> {};

TEST_P(AnswerKeyHeadTest, ReadsOrRefusesNamingTheLine) {
  const HeadCase& c = GetParam();
  const AnswerKeyReading reading = readAnswerKeyHeader(c.text);
  EXPECT_TRUE(reading.problem.starts_with(c.problem)) << reading.problem;
  EXPECT_EQ(reading.problem.empty(), std::string(c.problem).empty()) << reading.problem;
  EXPECT_EQ(reading.facts.cpm, c.cpm);
  EXPECT_EQ(reading.facts.dateTimeUtc, c.date);
}

INSTANTIATE_TEST_SUITE_P(
    Heads, AnswerKeyHeadTest,
    testing::Values(
        HeadCase{"no head", "AB CD\n", "", {}, {}}, HeadCase{"empty", "", "", {}, {}},
        HeadCase{"notes and title only", "# Tikora: chiave\n# appunti miei\nAB\n", "", {}, {}},
        HeadCase{"details, date, CRLF and a mark",
                 "\xEF\xBB\xBF# t\r\n#velocità 60 caratteri al minuto, 5 gruppi\r\n"
                 "# data 2026-01-02\r\nAB\r\n",
                 "", 60, "2026-01-02T00:00:00Z"},
        HeadCase{"speed not a number",
                 "# t\n# velocità sessanta caratteri al minuto, 5 gruppi\nAB\n",
                 "Riga 2 della chiave: «velocità sessanta caratteri al minuto»",
                 {},
                 {}},
        HeadCase{"unknown item",
                 "# velocità 60 caratteri al minuto, colore blu\n",
                 "Riga 1 della chiave: «colore blu»",
                 {},
                 {}},
        HeadCase{"unknown material",
                 "# velocità 60 caratteri al minuto, materiale poesie\n",
                 "Riga 1 della chiave: «materiale poesie»",
                 {},
                 {}},
        HeadCase{"set not closed",
                 "#velocità 60 caratteri al minuto, caratteri «AB\n",
                 "Riga 1 della chiave: «caratteri «AB»",
                 {},
                 {}},
        HeadCase{"number with trailing text",
                 "# velocità 60x caratteri al minuto\n",
                 "Riga 1 della chiave",
                 {},
                 {}},
        HeadCase{"empty item",
                 "# velocità 60 caratteri al minuto, , 5 gruppi\n",
                 "Riga 1 della chiave: «»",
                 {},
                 {}},
        HeadCase{"details without the speed first",
                 "# x\n\n# velocità effettiva 20\n",
                 "Riga 3 della chiave: «velocità effettiva 20»",
                 {},
                 {}},
        HeadCase{"impossible month", "# data 2026-13-01\n", "Riga 1 della chiave", {}, {}},
        HeadCase{
            "time without zone", "# data 2026-12-17T09:30:00\n", "Riga 1 della chiave", {}, {}},
        HeadCase{"date of letters", "# data oggi\n", "Riga 1 della chiave: «data oggi»", {}, {}},
        HeadCase{"a group line that starts like a head is a group", "velocità 60\n", "", {}, {}}),
    [](const testing::TestParamInfo<HeadCase>& info) {
      std::string name;
      for (char c : std::string(info.param.name)) name += std::isalnum(c) ? c : '_';
      return name;
    });

// A key saved with the line ends of any system: its head is read, CR LF
// counts as one line end when a line is named, and its groups are kept.
TEST(AnswerKey, EveryLineEndEndsAHeadLine) {
  for (const std::string end : {"\n", "\r", "\r\n", "\u0085", "\u2028", "\u2029", "\f"}) {
    SCOPED_TRACE(testing::PrintToString(end));
    const std::string key = "# t" + end + "# velocità 60 caratteri al minuto, 2 gruppi" + end +
                            "# data 2026-01-02" + end + "AB CD" + end;
    const AnswerKeyReading reading = readAnswerKeyHeader(key);
    EXPECT_EQ(reading.problem, "");
    EXPECT_EQ(reading.facts.cpm, 60);
    EXPECT_EQ(reading.facts.dateTimeUtc, "2026-01-02T00:00:00Z");
    const CopyText groups = readSentText(key);
    EXPECT_EQ(groups.symbols, U"ABCD");
    EXPECT_EQ(groups.groups(), 2);
    EXPECT_TRUE(readAnswerKeyHeader("# x" + end + end + "# data oggi" + end)
                    .problem.starts_with("Riga 3 della chiave: «data oggi»"));
  }
}

TEST(AnswerKey, NamesTheKeyAfterTheExercise) {
  EXPECT_EQ(answerKeyName("lun.mp3"), "lun.chiave.txt");
  EXPECT_EQ(answerKeyName("a.b/esercizio"), "a.b/esercizio.chiave.txt");
  EXPECT_EQ(answerKeyName(".nascosto"), ".nascosto.chiave.txt");
}

}  // namespace
}  // namespace tikora
