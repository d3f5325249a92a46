// The recognition drill's answers typed key by key: punctuation as it is,
// a prosign as "<AR>" (timed from its first key) or as the punctuation
// keyed the same, as the copy check takes them.
#include "recognition_drill.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "scripted_random.h"

namespace tikora {
namespace {

struct Case {
  const char* name;
  char sent;
  std::string keys;  // typed one at a time, 100 ms apart
  char typed;        // the answer recorded
  bool right;
};

// The extended lesson's signs (keyed bytes written out here: <AR> 0x10,
// <SK> 0x11, <BT> 0x12, <KN> 0x13, <BK> 0x14).
const Case kCases[] = {
    {"letter", 'K', "k", 'K', true},
    {"wrong_letter", 'K', "m", 'M', false},
    {"full_stop", '.', ".", '.', true},
    {"question", '?', "?", '?', true},
    {"ar_written", '\x10', "<AR>", '\x10', true},
    {"ar_small", '\x10', "<ar>", '\x10', true},
    {"ar_as_plus", '\x10', "+", '+', true},
    {"bt_as_equals", '\x12', "=", '=', true},
    {"equals_as_bt", '=', "<bt>", '\x12', true},
    {"kn_as_bracket", '\x13', "(", '(', true},
    {"sk_written", '\x11', "<SK>", '\x11', true},
    {"sk_as_letters", '\x11', "S", 'S', false},
    {"bk_as_kn", '\x14', "<KN>", '\x13', false},
    {"no_prosign", '\x10', "<XY>", '<', false},
    {"plus_for_sk", '\x11', "+", '+', false},
};

TEST(RecognitionDrill, TakesEachTypedFormTheCopyCheckTakes) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    test::ScriptedRandom rnd;
    RecognitionDrill drill(std::string(1, c.sent), 2, rnd);
    ASSERT_EQ(drill.current(), c.sent);
    double ms = 250;
    for (std::size_t k = 0; k < c.keys.size(); ++k, ms += 100) {
      const bool last = k + 1 == c.keys.size();
      EXPECT_EQ(drill.key(c.keys[k], ms), last) << k;
      std::string begun = last ? "" : c.keys.substr(0, k + 1);
      for (char& key : begun) key = static_cast<char>(std::toupper(key));
      EXPECT_EQ(drill.typing(), begun) << k;  // in capitals
    }
    ASSERT_EQ(drill.answers().size(), 1u);
    const RecognitionAnswer& a = drill.answers().front();
    EXPECT_EQ(a.typed, c.typed);
    EXPECT_EQ(a.right(), c.right);
    EXPECT_EQ(a.ms, 250);  // from the first key
    EXPECT_EQ(troubleCharacters(drill.answers()), c.right ? "" : std::string(1, c.sent));
  }
}

// Each character answered wrong is named once, with every answer typed for
// it; each one answered right but slowly (over 1.5 times the median of the
// right answers, or a second) once; a wrong answer is not also slow. The
// trouble is both, each character once, in the order of play.
TEST(RecognitionDrill, NamesTheWrongAnswersAndTheSlowOnes) {
  struct Row {
    const char* name;
    std::vector<RecognitionAnswer> answers;
    std::vector<RecognitionMistake> wrong;
    std::string slow;
    std::string trouble;
  };
  const Row rows[] = {
      {"all right", {{'K', 'K', 300}, {'M', 'M', 400}}, {}, "", ""},
      {"one wrong", {{'K', 'K', 300}, {'M', 'T', 300}}, {{'M', "T"}}, "", "M"},
      {"each answer once, in order",
       {{'M', 'E', 300}, {'K', 'R', 300}, {'M', 'T', 300}, {'M', 'E', 300}},
       {{'M', "ET"}, {'K', "R"}},
       "",
       "MK"},
      {"the same sound is right",
       {{'\x10', '+', 300}, {'\x12', 'B', 300}},
       {{'\x12', "B"}},
       "",
       "\x12"},
      {"slow against the median",
       {{'K', 'K', 300}, {'U', 'U', 300}, {'M', 'M', 300}, {'R', 'R', 451}, {'E', 'E', 450}},
       {},
       "R",
       "R"},
      {"slow over a second", {{'K', 'K', 1001}, {'U', 'U', 1000}, {'K', 'K', 1001}}, {}, "K", "K"},
      {"wrong and slow apart",
       {{'K', 'K', 300}, {'K', 'M', 2000}, {'E', 'E', 300}, {'K', 'K', 900}},
       {{'K', "M"}},
       "K",
       "K"},
      // The wrong answers' times neither make the median nor are slow.
      {"a slow wrong answer is only wrong",
       {{'K', 'K', 300}, {'M', 'T', 2000}, {'E', 'E', 400}, {'R', 'R', 500}, {'S', 'I', 3000}},
       {{'M', "T"}, {'S', "I"}},
       "",
       "MS"},
      {"slow and wrong in the order of play",
       {{'E', 'E', 200},
        {'T', 'T', 200},
        {'A', 'A', 700},
        {'N', 'D', 200},
        {'A', 'A', 200},
        {'I', 'I', 200}},
       {{'N', "D"}},
       "A",
       "AN"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(recognitionMistakes(row.answers), row.wrong);
    EXPECT_EQ(slowCharacters(row.answers), row.slow);
    EXPECT_EQ(troubleCharacters(row.answers), row.trouble);
  }
}

// A prosign begun and dropped leaves no answer; the next key starts anew.
TEST(RecognitionDrill, AProsignBegunCanBeDropped) {
  test::ScriptedRandom rnd;
  RecognitionDrill drill("\x11", 1, rnd);
  EXPECT_FALSE(drill.key('<', 100));
  EXPECT_FALSE(drill.key('s', 150));
  drill.dropTyping();
  EXPECT_EQ(drill.typing(), "");
  EXPECT_TRUE(drill.answers().empty());
  for (char key : std::string("<sK")) EXPECT_FALSE(drill.key(key, 400));
  EXPECT_TRUE(drill.key('>', 900));
  ASSERT_TRUE(drill.finished());
  EXPECT_EQ(drill.answers(), (std::vector<RecognitionAnswer>{{'\x11', '\x11', 400}}));
  EXPECT_FALSE(drill.key('K', 1000));
}

}  // namespace
}  // namespace tikora
