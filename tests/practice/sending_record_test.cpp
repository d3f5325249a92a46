#include "sending_record.h"

#include <gtest/gtest.h>

namespace tikora {
namespace {

SendingRecord sent(const char* date, std::int64_t sentCount, std::int64_t correct, double wpm) {
  SendingRecord r;
  r.dateTimeUtc = date;
  r.counts.sent = sentCount;
  r.counts.correct = correct;
  r.figures.wpm = wpm;
  return r;
}

// The progress table: newest first, at most the count asked, the date in
// minutes, the share read right.
TEST(RecentSendings, NewestFirstAndNoMoreThanAsked) {
  const std::vector<SendingRecord> history = {sent("2026-12-15T08:00:00Z", 10, 5, 8),
                                              sent("2026-12-16T09:30:15Z", 20, 19, 12),
                                              sent("2026-12-17T10:45:59Z", 0, 0, 15)};
  const std::vector<SendingProgressRow> rows = recentSendings(history, 2);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].date, "2026-12-17 10:45");
  EXPECT_EQ(rows[0].accuracy, 0);  // nothing to send: no share, not a division by zero
  EXPECT_EQ(rows[0].wpm, 15);
  EXPECT_EQ(rows[1].date, "2026-12-16 09:30");
  EXPECT_DOUBLE_EQ(rows[1].accuracy, 0.95);
  EXPECT_EQ(recentSendings(history, 10).size(), 3u);
}

// Steadiness is the mean variation of the kinds sent at least twice: a
// single dash has no variation to say, and the word spaces (pauses to read
// on) are left out.
TEST(RecentSendings, SteadinessAveragesTheKindsSentAtLeastTwice) {
  SendingRecord r = sent("2026-12-17T10:00:00Z", 5, 5, 10);
  r.figures.dots = {6, 60, 0.1};
  r.figures.dashes = {1, 180, 0};
  r.figures.elementGaps = {5, 60, 0.3};
  r.figures.characterGaps = {4, 180, 0.2};
  r.figures.wordGaps = {3, 420, 0.9};
  const std::vector<SendingProgressRow> rows = recentSendings({r}, 1);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_DOUBLE_EQ(rows[0].steadiness, (0.1 + 0.3 + 0.2) / 3);
}

// A ratio whose kind was never keyed is none, not 0: a single word has no
// word space, a sending of dots alone no dash.
TEST(RecentSendings, ARatioOfAKindNeverKeyedIsNone) {
  SendingRecord r = sent("2026-12-17T10:00:00Z", 5, 5, 10);
  r.figures.dots = {6, 60, 0.1};
  r.figures.elementGaps = {5, 60, 0.3};
  r.figures.elementSpacing = 1.1;
  r.figures.characterSpacing = 2.9;
  const SendingProgressRow row = recentSendings({r}, 1).front();
  EXPECT_EQ(row.elementSpacing, 1.1);
  EXPECT_EQ(row.dashToDot, std::nullopt);
  EXPECT_EQ(row.characterSpacing, std::nullopt);
  EXPECT_EQ(row.wordSpacing, std::nullopt);
}

}  // namespace
}  // namespace tikora
