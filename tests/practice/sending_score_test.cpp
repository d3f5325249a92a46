#include "sending_score.h"

#include <gtest/gtest.h>

#include <cmath>

#include "keying.h"

namespace tikora {
namespace {

constexpr double kUnit = 60;  // 20 wpm

SendingScore sendAndScore(std::string_view target, std::string_view sent, test::HandStyle hand) {
  KeyDecoder decoder(kUnit);
  for (const test::KeyEdge& edge : test::keyingOf(sent, kUnit, hand)) {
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

TEST(SendingScore, APauseBetweenWordsDoesNotSlowTheSpeed) {
  test::HandStyle pausing;
  pausing.wordGap = 20;
  const SendingScore score = sendAndScore("PARIS PARIS", "PARIS PARIS", pausing);
  EXPECT_EQ(score.comparison.score.correct, 10);
  EXPECT_NEAR(score.figures.wpm, 20, 1e-9);
  EXPECT_NEAR(score.figures.wordSpacing, 20, 1e-9);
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
