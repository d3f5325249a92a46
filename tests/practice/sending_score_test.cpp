#include "sending_score.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string_view>

#include "keying.h"
#include "timing.h"

namespace tikora {
namespace {

constexpr double kUnit = 60;  // 20 wpm

// `sent` keyed at `unit` ms, read by a decoder that first guesses `guess`.
SendingScore sendAndScore(std::string_view target, std::string_view sent, test::HandStyle hand,
                          double unit = kUnit, double guess = kUnit) {
  KeyDecoder decoder(guess);
  for (const test::KeyEdge& edge : test::keyingOf(sent, unit, hand)) {
    edge.down ? decoder.keyDown(edge.ms) : decoder.keyUp(edge.ms);
  }
  decoder.finish();
  return scoreSending(target, decoder.text(), decoder.elements());
}

TEST(SendingScore, ACleanSendingHasTheIdealFigures) {
  const SendingScore score = sendAndScore("PARIS PARIS", "PARIS PARIS", {});
  EXPECT_EQ(score.comparison.score.correct, 10);
  EXPECT_EQ(score.comparison.score.perfectGroups, 2);
  const SendingFigures& f = score.figures;
  EXPECT_NEAR(f.unitMs, kUnit, 1e-9);
  EXPECT_NEAR(f.wpm, 20, 1e-9);
  EXPECT_NEAR(f.cpm, 87.5, 1e-9);
  EXPECT_NEAR(f.dashToDot, 3, 1e-9);
  EXPECT_NEAR(f.elementSpacing, 1, 1e-9);
  EXPECT_NEAR(f.characterSpacing, 3, 1e-9);
  EXPECT_NEAR(f.wordSpacing, 7, 1e-9);
  EXPECT_EQ(f.dots.count, 20);
  EXPECT_EQ(f.dashes.count, 8);
  EXPECT_EQ(f.elementGaps.count, 18);  // 14 elements in 5 characters, twice
  EXPECT_EQ(f.characterGaps.count, 8);
  EXPECT_EQ(f.wordGaps.count, 1);
  for (const Steadiness* s : {&f.dots, &f.dashes, &f.elementGaps, &f.characterGaps}) {
    EXPECT_NEAR(s->variation, 0, 1e-9);
  }
}

TEST(SendingScore, FindsADroppedCharacterALongDashAndShortSpaces) {
  const std::string_view target = "PARIS PARIS PARIS";

  const SendingScore dropped = sendAndScore(target, "PARIS PRIS PARIS", {});
  EXPECT_EQ(dropped.comparison.score.dropped, 1);
  EXPECT_EQ(dropped.comparison.score.correct, 14);
  EXPECT_EQ(dropped.comparison.score.perfectGroups, 2);

  // The sixth of twelve dashes lasts five units.
  test::HandStyle longDash;
  longDash.longDash = 5;
  longDash.longDashUnits = 5;
  const SendingScore slow = sendAndScore(target, target, longDash);
  EXPECT_EQ(slow.comparison.score.correct, 15);
  EXPECT_NEAR(slow.figures.dashToDot, 38.0 / 12, 1e-9);
  // Dashes of 3 (eleven) and 5 (one): the deviation is sqrt(528 / 1728).
  EXPECT_NEAR(slow.figures.dashes.variation, std::sqrt(528.0 / 1728) / (38.0 / 12), 1e-9);
  EXPECT_NEAR(slow.figures.dots.variation, 0, 1e-9);
  EXPECT_GT(slow.figures.unitMs, kUnit);
  EXPECT_LT(slow.figures.wpm, 20);

  // Characters 2.5 units apart, words 5.
  test::HandStyle tight;
  tight.characterGap = 2.5;
  tight.wordGap = 5.5;
  const SendingScore rushed = sendAndScore(target, target, tight);
  EXPECT_EQ(rushed.comparison.score.correct, 15);
  EXPECT_NEAR(rushed.figures.characterSpacing, 2.5, 1e-9);
  EXPECT_NEAR(rushed.figures.wordSpacing, 5.5, 1e-9);
  EXPECT_NEAR(rushed.figures.elementSpacing, 1, 1e-9);
  EXPECT_EQ(rushed.figures.wordGaps.count, 2);
}

// A prosign keyed whole is one character of the target; its letters keyed
// apart are a character too many and one wrong.
TEST(SendingScore, AlignsAProsignAsOneCharacter) {
  const std::string_view target = "QRV <AR> <KN>";
  const SendingScore whole = sendAndScore(target, "QRV \x10 \x13", {});
  EXPECT_EQ(whole.comparison.score.sent, 5);
  EXPECT_EQ(whole.comparison.score.correct, 5);
  EXPECT_EQ(whole.comparison.score.perfectGroups, 3);

  const SendingScore apart = sendAndScore(target, "QRV AR \x13", {});
  EXPECT_EQ(apart.comparison.score.correct, 4);
  EXPECT_EQ(apart.comparison.score.substituted + apart.comparison.score.extra, 2);
  EXPECT_EQ(apart.comparison.score.perfectGroups, 2);
}

// The speed is every tone and silence but the word spaces over the units
// they would have had: "PARIS PARIS" has 20 dots, 8 dashes, 18 spaces
// between elements and 8 between characters, 86 units. Keyed in `units`
// of `unit` ms, a unit is unit * units / 86.
TEST(SendingScore, TheSpeedIsTheUnitsKeyedOverTheirIdealLength) {
  struct Row {
    const char* name;
    double unit;  // ms
    test::HandStyle hand;
    double units;  // as keyed, the word space left out
  };
  test::HandStyle rushed;
  rushed.characterGap = 2;
  test::HandStyle dragged;
  dragged.characterGap = 4.5;
  dragged.wordGap = 9;
  test::HandStyle longDash;
  longDash.longDash = 2;
  longDash.longDashUnits = 6;
  const Row rows[] = {
      {"clean, fast", 40, {}, 86},
      {"clean, slow", 120, {}, 86},
      {"characters rushed", 60, rushed, 20 + 8 * 3 + 18 + 8 * 2},
      {"characters dragged", 80, dragged, 20 + 8 * 3 + 18 + 8 * 4.5},
      {"a dash of six", 60, longDash, 20 + 7 * 3 + 6 + 18 + 8 * 3},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const SendingScore score =
        sendAndScore("PARIS PARIS", "PARIS PARIS", row.hand, row.unit, row.unit);
    EXPECT_EQ(score.comparison.score.correct, 10);
    const SendingFigures& f = score.figures;
    const double unitMs = row.unit * row.units / 86;
    EXPECT_NEAR(f.unitMs, unitMs, 1e-9);
    EXPECT_NEAR(f.wpm, 60000 / (50 * unitMs), 1e-9);                 // PARIS is 50 units
    EXPECT_NEAR(f.cpm, kUnitSecondsAtOneCpm * 1000 / unitMs, 1e-9);  // a unit of 5.25 / cpm s
  }
}

TEST(SendingScore, APauseBetweenWordsDoesNotSlowTheSpeed) {
  test::HandStyle pausing;
  pausing.wordGap = 20;
  const SendingScore score = sendAndScore("PARIS PARIS", "PARIS PARIS", pausing);
  EXPECT_EQ(score.comparison.score.correct, 10);
  EXPECT_NEAR(score.figures.wpm, 20, 1e-9);
  EXPECT_NEAR(score.figures.wordSpacing, 20, 1e-9);
}

// A pause of up to three word spaces at the sender's measured speed is a
// word space; a longer one is a new start, which no spacing counts. The
// text reads the same either way.
TEST(SendingScore, APauseOfMoreThanThreeWordSpacesIsANewStart) {
  struct Row {
    const char* name;
    std::string_view text;
    double unit;   // the sender's, ms
    double guess;  // the decoder's before any keying, ms
    double pause;  // units of the sender's
    std::int64_t wordGaps;
    double wordSpacing;
  };
  const Row rows[] = {
      {"word space", "E E", kUnit, kUnit, 7, 1, 7},
      {"long word space", "E E", kUnit, kUnit, 20, 1, 20},
      {"just past three word spaces", "E E", kUnit, kUnit, 22, 0, 0},
      {"long pause", "E E", kUnit, kUnit, 200, 0, 0},
      // 1000 ms: 12.5 units of the guess, 25 of the sender's
      {"faster than the guess", "PARIS PARIS", 40, 80, 25, 0, 0},
      // 1800 ms: 30 units of the guess, 15 of the sender's
      {"slower than the guess", "PARIS PARIS", 120, 60, 15, 1, 15},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    test::HandStyle hand;
    hand.wordGap = row.pause;
    KeyDecoder decoder(row.guess);
    for (const test::KeyEdge& edge : test::keyingOf(row.text, row.unit, hand)) {
      edge.down ? decoder.keyDown(edge.ms) : decoder.keyUp(edge.ms);
    }
    decoder.finish();
    EXPECT_EQ(decoder.text(), row.text);
    std::int64_t newStarts = 0;
    for (const KeyedElement& e : decoder.elements()) newStarts += e.kind == KeyedKind::NewStart;
    EXPECT_EQ(newStarts, 1 - row.wordGaps);
    const SendingFigures f = sendingFigures(decoder.elements());
    EXPECT_EQ(f.wordGaps.count, row.wordGaps);
    EXPECT_NEAR(f.wordSpacing, row.wordSpacing, 0.01);
  }
}

// Two tries with a pause between them have the spacings, ratio and speed of
// one, and twice its elements.
TEST(SendingScore, TwoTriesAfterAPauseMeasureAsOne) {
  test::HandStyle pausing;
  pausing.wordGap = 100;
  const SendingFigures one = sendAndScore("PARIS", "PARIS", {}).figures;
  const SendingFigures two = sendAndScore("PARIS", "PARIS PARIS", pausing).figures;
  EXPECT_NEAR(two.elementSpacing, one.elementSpacing, 1e-9);
  EXPECT_NEAR(two.characterSpacing, one.characterSpacing, 1e-9);
  EXPECT_EQ(two.wordSpacing, 0);
  EXPECT_NEAR(two.dashToDot, one.dashToDot, 1e-9);
  EXPECT_NEAR(two.wpm, one.wpm, 1e-9);
  EXPECT_EQ(two.dots.count, 2 * one.dots.count);
  EXPECT_EQ(two.characterGaps.count, 2 * one.characterGaps.count);
  EXPECT_EQ(two.wordGaps.count, 0);
}

TEST(SendingScore, AHandsJitterShowsAsVariation) {
  test::HandStyle hand;
  hand.jitter = 0.15;
  const SendingScore score =
      sendAndScore("PARIS PARIS PARIS PARIS", "PARIS PARIS PARIS PARIS", hand);
  EXPECT_EQ(score.comparison.score.correct, 20);
  // Uniform within ±15 %: a variation near 0.15 / sqrt(3).
  for (const Steadiness* s : {&score.figures.dots, &score.figures.dashes}) {
    EXPECT_GT(s->variation, 0.04);
    EXPECT_LT(s->variation, 0.13);
  }
  EXPECT_NEAR(score.figures.dashToDot, 3, 0.3);
}

TEST(SendingScore, NothingSentGivesNoFigures) {
  const SendingScore score = scoreSending("PARIS", "", {});
  EXPECT_EQ(score.comparison.score.dropped, 5);
  EXPECT_EQ(score.figures.wpm, 0);
  EXPECT_EQ(score.figures.dashToDot, 0);
}

}  // namespace
}  // namespace tikora
