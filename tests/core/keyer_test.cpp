#include "keyer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "conditions/keying_track.h"
#include "fake_file_api.h"
#include "morse.h"
#include "signs.h"

namespace tikora {
namespace {

// Keys into a fake file and spells the writes back: '.' a dot, '-' a dash,
// '_' one unit of silence.
class KeyerTest : public ::testing::Test {
 protected:
  KeyerTest() {
    m.punto = 10;  // bytes
    m.linea = 30;
    handle = files.create("x.wav");
  }
  std::string spelled() const {
    std::string out;
    for (const void* from : files.writtenFrom)
      out += from == b.bufpunto.data() ? '.' : from == b.buflinea.data() ? '-' : '_';
    return out;
  }

  std::vector<std::string> log;
  test::FakeFileApi files{log};
  Modulo1 m;
  ElementBuffers b;
  FileHandle handle;
};

struct CharacterCase {
  char c;
  const char* writes;
  int units;
};

class CharacterTest : public KeyerTest, public ::testing::WithParamInterface<CharacterCase> {};

TEST_P(CharacterTest, ElementsSilencesAndThreeUnitsAfter) {
  const CharacterCase& c = GetParam();
  Keyer k(files, handle, b, m);
  k.keyText(std::string(1, c.c));
  EXPECT_EQ(spelled(), c.writes);
  EXPECT_EQ(k.totale(), (c.units + 3) * m.punto);
  EXPECT_EQ(unitaCarattere(morse(c.c)), c.units);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CharacterTest,
    ::testing::Values(CharacterCase{'E', ".___", 1}, CharacterCase{'T', "-___", 3},
                      CharacterCase{'C', "-_._-_.___", 11}, CharacterCase{'0', "-_-_-_-_-___", 19},
                      CharacterCase{'5', "._._._._.___", 9}, CharacterCase{'A', "._-___", 5},
                      CharacterCase{'Q', "-_-_._-___", 13}, CharacterCase{'9', "-_-_-_-_.___", 17}),
    [](const auto& info) { return std::string(1, info.param.c); });

TEST_F(KeyerTest, GroupsEndWithSevenUnitsAndTotaleCountsEveryByte) {
  Keyer k(files, handle, b, m);
  k.keyText("ET ");
  EXPECT_EQ(spelled(), ".___-_______");
  EXPECT_EQ(k.totale(), unitaTesto("ET ") * m.punto);
  EXPECT_EQ(files.contents("x.wav").size(), static_cast<std::size_t>(k.totale()));
  EXPECT_EQ(unitaTesto("ET "), 1 + 3 + 3 + 3 + 4);
}

// Each group, with the silence after it, goes to the file in one request.
TEST_F(KeyerTest, EachGroupAndItsGapAreOneRequest) {
  Keyer k(files, handle, b, m);
  k.keyText("ET EE ");
  std::vector<std::string> requests;
  for (const std::string& line : log)
    if (line.rfind("pieces ", 0) == 0) requests.push_back(line);
  // E: a dot and 3 units; T: a dash and 3 units; then 4 units after the group
  EXPECT_EQ(requests, (std::vector<std::string>{"pieces 12", "pieces 12"}));
  EXPECT_EQ(spelled(), ".___-_______.___._______");
}

// International Morse code for the 36 characters, written out here on its
// own so that a slip in the program's table cannot hide behind itself.
constexpr std::pair<char, const char*> kItu[] = {
    {'A', ".-"},    {'B', "-..."},  {'C', "-.-."},  {'D', "-.."},   {'E', "."},     {'F', "..-."},
    {'G', "--."},   {'H', "...."},  {'I', ".."},    {'J', ".---"},  {'K', "-.-"},   {'L', ".-.."},
    {'M', "--"},    {'N', "-."},    {'O', "---"},   {'P', ".--."},  {'Q', "--.-"},  {'R', ".-."},
    {'S', "..."},   {'T', "-"},     {'U', "..-"},   {'V', "...-"},  {'W', ".--"},   {'X', "-..-"},
    {'Y', "-.--"},  {'Z', "--.."},  {'0', "-----"}, {'1', ".----"}, {'2', "..---"}, {'3', "...--"},
    {'4', "....-"}, {'5', "....."}, {'6', "-...."}, {'7', "--..."}, {'8', "---.."}, {'9', "----."}};

TEST_F(KeyerTest, EveryCharacterKeysAsInternationalMorse) {
  // All 36 characters through the keyer, read back element by element.
  std::string text;
  std::string expected;
  for (const auto& [c, code] : kItu) {
    text += c;
    for (const char* e = code; *e; ++e) expected += (e == code ? "" : "_") + std::string(1, *e);
    expected += "___";
  }
  text += ' ';
  expected += "____";
  Keyer k(files, handle, b, m);
  k.keyText(text);
  EXPECT_EQ(spelled(), expected);
  for (const auto& [c, code] : kItu) EXPECT_EQ(morse(c), code) << c;
  EXPECT_EQ(morse('a'), "");
  EXPECT_EQ(morse('!'), "");
  EXPECT_EQ(morse('<'), "");
}

TEST_F(KeyerTest, AFailedWriteIsRememberedAndTheKeyingGoesOn) {
  files.failWriteNumber = 2;
  files.failWriteCode = 28;
  Keyer k(files, handle, b, m);
  k.keyText("M ");
  EXPECT_EQ(files.writes, 3 + 3 + 4);
  EXPECT_EQ(k.errors().code(), 28);
  EXPECT_EQ(k.totale(), unitaTesto("M ") * m.punto);
}

// Gaps are written from the silence buffer in pieces of one unit, the last
// piece shorter; the standard gaps given explicitly write the very same
// pieces as no gaps at all.
TEST_F(KeyerTest, GapsStretchTheSilencesInPiecesOfAUnit) {
  struct {
    std::optional<Gaps> gaps;
    const char* writes;
    std::int64_t bytes;
  } const cases[] = {
      {std::nullopt, ".___-_______", 2 * (1 + 3 + 3 + 3 + 4) * 5},
      {Gaps{15, 20}, ".___-_______", 2 * (1 + 3 + 3 + 3 + 4) * 5},
      {Gaps{8, 11}, ".__-_____", 2 * (5 + 8 + 15 + 8 + 11)},
      {Gaps{5, 0}, "._-_", 2 * (5 + 5 + 15 + 5)},
  };
  for (const auto& c : cases) {
    std::vector<std::string> caseLog;
    test::FakeFileApi caseFiles{caseLog};
    const FileHandle h = caseFiles.create("x.wav");
    Keyer k(caseFiles, h, b, m, c.gaps);  // a unit of 10 bytes, 5 samples
    k.keyText("ET ");
    files.writtenFrom = caseFiles.writtenFrom;
    EXPECT_EQ(spelled(), c.writes) << c.writes;
    EXPECT_EQ(k.totale(), c.bytes) << c.writes;
    EXPECT_EQ(caseFiles.contents("x.wav").size(), static_cast<std::size_t>(c.bytes)) << c.writes;
  }
}

// The keyer and the band conditions' track walk a text alike: every element
// starts at the same place, with stretched gaps, prosigns, a space after a
// space and a character without a code among them.
TEST_F(KeyerTest, EveryElementStartsWhereTheKeyingTrackPutsIt) {
  const std::string text = std::string("CQ ") + prosignCode("AR") + "  5NNa " + prosignCode("SK");
  const Gaps gaps{8, 11};  // samples, for a unit of 5
  Keyer k(files, handle, b, m, gaps);
  k.keyText(text);
  std::vector<std::int64_t> keyed;
  std::int64_t at = 0;
  std::size_t piece = 0;
  for (const std::string& line : log) {
    if (line.rfind("write ", 0) != 0) continue;
    const void* from = files.writtenFrom[piece++];
    if (from == b.bufpunto.data() || from == b.buflinea.data()) keyed.push_back(at);
    at += std::stoll(line.substr(6));
  }

  KeyingTrack track(5, gaps);
  track.setText(text);
  std::vector<std::int64_t> walked;
  for (Segment s; track.next(s);)
    if (s.tone) walked.push_back(2 * (track.position() - s.samples));

  // C, Q, <AR>, 5, N, N, <SK>: their dots and dashes.
  EXPECT_EQ(keyed.size(), 4u + 4u + 5u + 5u + 2u + 2u + 6u);
  EXPECT_EQ(keyed, walked);
  EXPECT_EQ(k.totale(), 2 * track.position());
}

// Each group's end goes to the sink after the gap of the first space that
// follows it, with the group's characters as sent; the spaces before,
// between and after the groups end none, and the last group ends with the
// text.
TEST_F(KeyerTest, EachGroupEndsAfterTheGapOfItsFirstSpace) {
  struct Ends final : SampleSink {
    std::int64_t got = 0;  // samples
    std::vector<std::pair<std::int64_t, std::string>> ends;
    SinkStart begin(std::int32_t, std::optional<std::int64_t>) override { return SinkStart::Open; }
    void samples(std::span<const Samples> pieces) override {
      for (const Samples& piece : pieces) got += static_cast<std::int64_t>(piece.size());
    }
    using SampleSink::samples;
    void groupEnd(std::string_view group) override { ends.emplace_back(got, group); }
    void end() override {}
    void discard() override {}
    std::optional<std::int32_t> failure() const override { return std::nullopt; }
  };
  const std::string last = std::string(1, prosignCode("AR")) + "5";
  const std::string text = "  ET   EE5 " + last;
  Ends sink;
  Keyer k(sink, b, m);
  k.keyText(text);
  // Samples of a text keyed alone: its units, a unit being 5 samples.
  const auto samples = [&](std::string_view keyed) { return unitaTesto(keyed) * m.punto / 2; };
  using End = std::pair<std::int64_t, std::string>;
  EXPECT_EQ(sink.ends,
            (std::vector<End>{
                {samples("  ET "), "ET"}, {samples("  ET   EE5 "), "EE5"}, {samples(text), last}}));
  EXPECT_EQ(sink.got, samples(text));
}

}  // namespace
}  // namespace tikora
