#include "keyer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "fake_file_api.h"
#include "morse.h"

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

TEST_F(KeyerTest, CharactersAreElementsSilencesAndThreeUnitsAfter) {
  struct {
    char c;
    const char* writes;
    int units;
  } const cases[] = {{'E', ".___", 1},          {'T', "-___", 3},         {'C', "-_._-_.___", 11},
                     {'0', "-_-_-_-_-___", 19}, {'5', "._._._._.___", 9}, {'A', "._-___", 5},
                     {'Q', "-_-_._-___", 13},   {'9', "-_-_-_-_.___", 17}};
  for (const auto& c : cases) {
    files.writtenFrom.clear();
    Keyer k(files, handle, b, m);
    k.keyText(std::string(1, c.c));
    EXPECT_EQ(spelled(), c.writes) << c.c;
    EXPECT_EQ(k.totale(), (c.units + 3) * m.punto) << c.c;
    EXPECT_EQ(unitaCarattere(morse(c.c)), c.units) << c.c;
  }
}

TEST_F(KeyerTest, GroupsEndWithSevenUnitsAndTotaleCountsEveryByte) {
  Keyer k(files, handle, b, m);
  k.keyText("ET ");
  EXPECT_EQ(spelled(), ".___-_______");
  EXPECT_EQ(k.totale(), unitaTesto("ET ") * m.punto);
  EXPECT_EQ(files.contents("x.wav").size(), static_cast<std::size_t>(k.totale()));
  EXPECT_EQ(unitaTesto("ET "), 1 + 3 + 3 + 3 + 4);
}

TEST_F(KeyerTest, EveryCharacterOfTheTableKeysAsInternationalMorse) {
  // The whole alphabet through the keyer, read back element by element.
  const std::string text = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ";
  Keyer k(files, handle, b, m);
  k.keyText(text);
  std::string expected;
  for (char c : text) {
    if (c == ' ') {
      expected += "____";
      continue;
    }
    const std::string_view e = morse(c);
    for (std::size_t i = 0; i < e.size(); ++i) expected += (i ? "_" : "") + std::string(1, e[i]);
    expected += "___";
  }
  EXPECT_EQ(spelled(), expected);
  EXPECT_EQ(morse('K'), "-.-");
  EXPECT_EQ(morse('Y'), "-.--");
  EXPECT_EQ(morse('a'), "");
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

}  // namespace
}  // namespace tikora
