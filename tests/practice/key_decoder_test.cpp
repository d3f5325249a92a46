#include "key_decoder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "copy_score.h"
#include "keying.h"
#include "signs.h"

namespace tikora {
namespace {

std::string decode(const std::vector<test::KeyEdge>& edges, double firstUnitMs = 80) {
  KeyDecoder decoder(firstUnitMs);
  for (const test::KeyEdge& edge : edges) {
    if (edge.down) {
      decoder.keyDown(edge.ms);
    } else {
      decoder.keyUp(edge.ms);
    }
  }
  decoder.finish();
  return decoder.text();
}

// Every character, then random groups, at 5 to 40 words per minute, keyed
// exactly, with a hand's jitter, and with a speed that drifts either way.
TEST(KeyDecoder, ReadsTheEnginesKeyingAtEverySpeedWithJitterAndDrift) {
  const std::string text =
      "THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG 0123456789 " + test::randomGroups(40, 7);
  struct Hand {
    double jitter;
    double drift;
  };
  const Hand hands[] = {{0, 0}, {0.10, 0}, {0.15, 0}, {0.15, 0.3}, {0.15, -0.3}};
  for (const double wpm : {5, 12, 20, 30, 40}) {
    const double unit = test::engineUnitMs(test::cpmOfWpm(wpm));
    for (const Hand& hand : hands) {
      for (const std::uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(testing::Message() << wpm << " wpm, jitter " << hand.jitter << ", drift "
                                        << hand.drift << ", seed " << seed);
        EXPECT_EQ(decode(test::keyingOf(text, unit, {hand.jitter, hand.drift, seed})), text);
      }
    }
  }
}

TEST(KeyDecoder, FollowsTheSpeedAsItChanges) {
  // Twenty groups at 10 wpm, then the same sender at 30 wpm: the unit found
  // at the end is the new one, and every character is read.
  const std::string slow = test::randomGroups(20, 3);
  const std::string fast = test::randomGroups(20, 4);
  const double slowUnit = test::engineUnitMs(test::cpmOfWpm(10));
  const double fastUnit = test::engineUnitMs(test::cpmOfWpm(30));
  std::vector<test::KeyEdge> edges = test::keyingOf(slow + " ", slowUnit, {0.1, 0, 5});
  const double start = edges.back().ms + 7 * slowUnit;
  for (test::KeyEdge edge : test::keyingOf(fast, fastUnit, {0.1, 0, 6})) {
    edges.push_back({start + edge.ms, edge.down});
  }
  KeyDecoder decoder;
  for (const test::KeyEdge& edge : edges) {
    edge.down ? decoder.keyDown(edge.ms) : decoder.keyUp(edge.ms);
  }
  EXPECT_NEAR(decoder.unitMs(), fastUnit, 0.1 * fastUnit);
  decoder.finish();
  // The first characters after the change may be read at a unit between the
  // two; the rest must be right.
  const std::string text = decoder.text();
  EXPECT_EQ(text.substr(0, slow.size()), slow);
  const std::size_t tail = fast.size() - 12;
  ASSERT_GE(text.size(), tail);
  EXPECT_EQ(text.substr(text.size() - tail), fast.substr(fast.size() - tail));
}

TEST(KeyDecoder, ShowsACharacterOnceTheKeyHasBeenUpLongEnough) {
  const double unit = 60;
  KeyDecoder decoder(unit);
  // A (.-): down at 0, up at 1, down at 2, up at 5 units.
  for (const test::KeyEdge& edge : test::keyingOf("A", unit)) {
    edge.down ? decoder.keyDown(edge.ms) : decoder.keyUp(edge.ms);
  }
  EXPECT_EQ(decoder.text(6 * unit), "");  // a silence between elements, so far
  EXPECT_EQ(decoder.text(7.5 * unit), "A");
  // N (-.): while its dash sounds, and after it, it may still go on.
  decoder.keyDown(8 * unit);
  EXPECT_EQ(decoder.text(9 * unit), "A");
  decoder.keyUp(11 * unit);
  EXPECT_EQ(decoder.text(11.5 * unit), "A");
  EXPECT_EQ(decoder.text(14 * unit), "AT");
  // Auto-repeated presses and stray releases change nothing.
  decoder.keyDown(12 * unit);
  decoder.keyDown(12.5 * unit);
  decoder.keyUp(13 * unit);
  decoder.keyUp(13.5 * unit);
  decoder.finish();
  EXPECT_EQ(decoder.text(), "AN");
  const std::vector<KeyedKind> kinds = {
      KeyedKind::Dot,  KeyedKind::ElementGap, KeyedKind::Dash, KeyedKind::CharacterGap,
      KeyedKind::Dash, KeyedKind::ElementGap, KeyedKind::Dot};
  ASSERT_EQ(decoder.elements().size(), kinds.size());
  for (std::size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(decoder.elements()[i].kind, kinds[i]);
}

// The engine keys a prosign as one character, its elements without a
// character's space between them: each is read as one, written <AR>, at
// every speed and with a hand's jitter; its letters with the space between
// them are two characters.
TEST(KeyDecoder, ReadsProsignsAsOneCharacter) {
  std::string refused;
  const std::optional<std::string> keyed =
      readSigns("CQ <AR> <SK> DE <BT> I2ABC <KN> <BK> <SN> <CT> AR 73", true, refused);
  ASSERT_TRUE(keyed) << refused;
  for (const double wpm : {5, 20, 40}) {
    for (const double jitter : {0.0, 0.15}) {
      SCOPED_TRACE(testing::Message() << wpm << " wpm, jitter " << jitter);
      const double unit = test::engineUnitMs(test::cpmOfWpm(wpm));
      EXPECT_EQ(decode(test::keyingOf(*keyed, unit, {jitter, 0, 9})),
                "CQ <AR> <SK> DE <BT> I2ABC <KN> <BK> <SN> <CT> AR 73");
    }
  }
}

// Every code of the table reads back as the character it keys: letters,
// digits and punctuation as themselves (but those that sound as a prosign),
// prosigns written whole.
TEST(KeyDecoder, EveryCodeReadsBackAsItsCharacter) {
  for (int byte = 1; byte < 0x80; ++byte) {
    const char c = static_cast<char>(byte);
    if (morse(c).empty()) continue;
    SCOPED_TRACE(byte);
    const std::string written = writtenSigns(std::string(1, c));
    const std::string_view read = writtenOfCode(morse(c));
    // Characters that sound the same read as one: "+" is <AR>, "=" <BT>,
    // "(" <KN>, "×" X.
    EXPECT_EQ(compareCopy(written, read).score.correct, 1) << written << " read " << read;
  }
  EXPECT_EQ(writtenOfCode(".-.-."), "<AR>");
  EXPECT_EQ(writtenOfCode(".-.-.-"), ".");
  EXPECT_EQ(writtenOfCode("........"), "");
}

TEST(KeyDecoder, MarksAnUnknownCode) {
  KeyDecoder decoder(50);
  double t = 0;
  for (int i = 0; i < 8; ++i) {  // eight dots: no character
    decoder.keyDown(t);
    decoder.keyUp(t + 50);
    t += 100;
  }
  decoder.finish();
  EXPECT_EQ(decoder.text(), "*");
}

}  // namespace
}  // namespace tikora
