#include "pending_results.h"

#include <gtest/gtest.h>

#include <set>

#include "records.h"

namespace tikora {
namespace {

// Every field comes back exactly, also text with tabs, line ends and
// percent signs, and numbers that have no short decimal form.
TEST(PendingResults, ComeBackExactlyAsTheyWereWritten) {
  PendingResult odd{"a1", test::exercise(-1, 10, 1, 2, 3)};
  odd.record.settings.characters.custom = "K\tM\n%41 \"à\"\r";
  odd.record.dateTimeUtc = "2026-12-17T02:30:00Z";
  odd.record.errorRate = 0.1 + 0.2;
  odd.record.settings.riseFallMs = 1.0 / 3;
  odd.record.characters = {{'K', 5, 1}, {'\xe0', 3, 0}, {'5', 2, 2}};
  PendingResult koch{newResultId(), test::exercise(12, 50, 3)};
  koch.record.settings.material = MaterialKind::Calls;
  PendingResult empty{"z", test::exercise(0, 0, 0)};
  const std::vector<PendingResult> results = {odd, koch, empty};
  EXPECT_EQ(parsePendingText(pendingText(results)), results);
  EXPECT_EQ(parsePendingText(pendingText({})), std::vector<PendingResult>{});
}

// A line written before exercises had a material (one field fewer) is an
// exercise of groups; a material of no known name is refused.
TEST(PendingResults, ALineWithoutMaterialIsOfGroups) {
  PendingResult words{"w1", test::exercise(12, 50, 3)};
  words.record.settings.material = MaterialKind::Words;
  const std::string text = pendingText({words});
  const std::size_t field = text.find("\twords\t");
  ASSERT_NE(field, std::string::npos) << text;
  std::string older = text;
  older.erase(field, 6);
  PendingResult groups = words;
  groups.record.settings.material = MaterialKind::Groups;
  EXPECT_EQ(parsePendingText(older), std::vector<PendingResult>{groups});
  std::string unknown = text;
  unknown.replace(field + 1, 5, "verbi");
  EXPECT_EQ(parsePendingText(unknown), std::nullopt);
}

// Anything but a whole file of this version is refused, not read in part.
TEST(PendingResults, ATextThatIsNotAWholePendingFileIsRefused) {
  const std::string good = pendingText({{"a1", test::exercise(5, 50, 3)}});
  const std::string cases[] = {
      "",
      good.substr(0, good.size() - 1),               // the last line cut short
      good.substr(0, good.size() / 2),               // half of it
      "tikora-allenamento risultati in attesa 2\n",  // a newer format
      good + "x\n",                                  // a line added
      good.substr(0, good.find('\t')) + "\t" + good.substr(good.find('\t')),  // a field more
  };
  for (const std::string& text : cases) EXPECT_EQ(parsePendingText(text), std::nullopt) << text;
}

TEST(PendingResults, IdsAreLongAndDoNotRepeat) {
  std::set<std::string> ids;
  for (int k = 0; k < 1000; ++k) {
    const std::string id = newResultId();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    ids.insert(id);
  }
  EXPECT_EQ(ids.size(), 1000u);
}

}  // namespace
}  // namespace tikora
