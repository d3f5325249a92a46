// A pending file is checked for sense as well as form: each line that
// cannot be a result of the program refuses the whole file, by its number
// and why.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pending_check.h"
#include "pending_reader.h"
#include "records.h"

namespace tikora {
namespace {

// A file of two good results and a drill; its lines by number (1: the head).
std::vector<std::string> goodLines() {
  PendingResult first{"a1", test::exercise(5, 50, 3)};
  PendingResult second{"a2", test::exercise(6, 50, 1, 1)};
  second.record.characters = {{'K', 5, 1}, {'M', 5, 0}};
  const PendingDrill drill{"d1", {"2026-12-17T04:00:00Z", "KM", {{'K', 'K', 300}}, ""}};
  const std::string text = pendingText({{first, second}, {drill}});
  std::vector<std::string> lines;
  for (std::size_t from = 0, end; (end = text.find('\n', from)) != std::string::npos;
       from = end + 1)
    lines.push_back(text.substr(from, end - from));
  return lines;
}

std::string fileOf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  return text;
}

// Line `number` with its field `field` (0 for the first) set to `value`.
std::vector<std::string> withField(std::size_t number, std::size_t field,
                                   const std::string& value) {
  std::vector<std::string> lines = goodLines();
  std::string& line = lines[number - 1];
  std::size_t from = 0;
  for (std::size_t k = 0; k < field; ++k) from = line.find('\t', from) + 1;
  line.replace(from, line.find('\t', from) - from, value);
  return lines;
}

struct Refusal {
  const char* name;
  std::vector<std::string> lines;
  std::size_t line;  // the refused line
  const char* says;  // a word of why
};

TEST(PendingCheck, EachNonsenseValueRefusesTheFileByItsLine) {
  // Result fields: 1 date, 3 Koch lesson, 5 and 6 speeds, 10 sent, 11
  // correct, 12 substituted, 15 groups, 16 perfect groups, 17 error rate,
  // 18 the characters' tallies. Drill fields: 2 date, 5 answers.
  std::vector<std::string> sameId = goodLines();
  sameId[2].replace(0, 2, "a1");
  const Refusal cases[] = {
      {"infinite_error_rate", withField(3, 17, "inf"), 3, "errori"},
      {"nan_error_rate", withField(2, 17, "nan"), 2, "errori"},
      {"negative_error_rate", withField(2, 17, "-0.1"), 2, "errori"},
      {"negative_count", withField(2, 14, "-1"), 2, "negativo"},
      {"correct_above_sent", withField(2, 11, "51"), 2, "esatti"},
      {"counts_that_do_not_add_up", withField(2, 12, "4"), 2, "inviati"},
      {"perfect_above_groups", withField(2, 16, "11"), 2, "perfetti"},
      {"speed_zero", withField(2, 5, "0"), 2, "velocità"},
      {"speed_huge", withField(3, 5, "1e308"), 3, "velocità"},
      {"effective_speed_zero", withField(2, 6, "0"), 2, "effettiva"},
      {"koch_lesson_unknown", withField(2, 3, "99"), 2, "Koch"},
      {"more_errors_than_sent", withField(3, 18, "75:5:6 77:5:0"), 3, "errori"},
      {"date_unreadable", withField(2, 1, "ieri"), 2, "data"},
      {"date_no_such_day", withField(3, 1, "2026-02-29T10:00:00Z"), 3, "data"},
      {"drill_date_unreadable", withField(4, 2, "2026-13-01T00:00:00Z"), 4, "data"},
      {"drill_time_infinite", withField(4, 5, "75:75:inf"), 4, "tempo"},
      {"drill_time_negative", withField(4, 5, "75:75:-1"), 4, "tempo"},
      {"one_id_two_contents", sameId, 3, "riga 2"},
      {"no_number", withField(2, 10, "cinquanta"), 2, "scritta"},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.name);
    PendingReader reader(fileOf(c.lines));
    while (reader.readSome(1)) {
    }
    EXPECT_EQ(reader.refusedLine(), c.line);
    EXPECT_NE(reader.problem().find(c.says), std::string::npos) << reader.problem();
    EXPECT_TRUE(reader.pending().empty());
    EXPECT_EQ(parsePendingText(fileOf(c.lines)), std::nullopt);
  }
}

// The good file reads whole; a line written twice alike is one result.
TEST(PendingCheck, AGoodFileReadsAndALineWrittenTwiceCountsOnce) {
  std::vector<std::string> lines = goodLines();
  const std::optional<PendingSet> once = parsePendingText(fileOf(lines));
  ASSERT_TRUE(once.has_value());
  EXPECT_EQ(once->results.size(), 2u);
  EXPECT_EQ(once->drills.size(), 1u);
  lines.insert(lines.begin() + 2, lines[1]);
  EXPECT_EQ(parsePendingText(fileOf(lines)), once);
}

TEST(PendingCheck, ReadableTimesAreThoseTheProgramWrites) {
  for (const char* good : {"2026-12-17T02:30:00Z", "2024-02-29T23:59:59Z", "2000-02-29T00:00:00Z"})
    EXPECT_TRUE(readableUtcTime(good)) << good;
  for (const char* bad : {"", "2026-12-17", "2026-12-17T02:30:00", "2026-12-17 02:30:00Z",
                          "2100-02-29T00:00:00Z", "2026-04-31T00:00:00Z", "2026-12-17T24:00:00Z",
                          "2026-12-17T02:60:00Z", "+026-12-17T02:30:00Z", "2026-12-17T02:30:00+"})
    EXPECT_FALSE(readableUtcTime(bad)) << bad;
}

}  // namespace
}  // namespace tikora
