#include "pending_results.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "pending_reader.h"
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
  odd.record.characters = {{'K', 5, 1}, {'\xe0', 3, 0}, {'5', 2, 2}, {'\x11', 4, 1}};
  odd.record.keyDigest = "0123456789abcdef\t%";  // a copy checked against a key
  PendingResult koch{newResultId(), test::exercise(12, 50, 3)};
  koch.record.settings.material = MaterialKind::Calls;
  PendingResult empty{"z", test::exercise(0, 0, 0)};
  // Values of one's own that have no short decimal form.
  odd.record.settings.conditions = {ConditionsKind::Custom, {}};
  odd.record.settings.conditions.band.snrDb = 0.1 + 0.2;
  odd.record.settings.conditions.band.interference = InterferenceSettings{-1000, 1.0 / 3, 550};
  koch.record.settings.conditions.kind = ConditionsKind::Hard;
  koch.record.settings.conditions.band.fading = FadingSettings{15, 5};
  const PendingSet results = {{odd, koch, empty}, {}};
  EXPECT_EQ(parsePendingText(pendingText(results)), results);
  EXPECT_EQ(parsePendingText(pendingText({})), PendingSet{});
}

// A recognition drill: its characters (prosigns too), its answers with
// times that have no short decimal form, and a drill with no answer.
TEST(PendingResults, DrillsComeBackExactlyAndNeedTheSecondFormat) {
  PendingDrill signs{
      "d1",
      {"2026-12-17T04:00:00Z",
       "KM.\x10\x11",
       {{'K', 'K', 0.1 + 0.2}, {'\x10', '+', 1200}, {'.', 0, 1.0 / 3}, {'M', 'M', 0}},
       "\x10."}};
  PendingDrill odd{"d\t2", {"2026-12-17T04:01:00Z", "E%T", {}, "a\nb"}};
  const PendingSet pending = {{{"a1", test::exercise(5, 50, 3)}}, {signs, odd}};
  const std::string text = pendingText(pending);
  EXPECT_TRUE(text.starts_with("tikora-allenamento risultati in attesa 2\n")) << text;
  EXPECT_EQ(parsePendingText(text), pending);
  // Without drills a file is of the first format, as before drills.
  const std::string results = pendingText({pending.results, {}});
  EXPECT_TRUE(results.starts_with("tikora-allenamento risultati in attesa 1\n")) << results;
  // A drill's line in a file of the first format is not one this version wrote.
  std::string first = text;
  first.replace(first.find('2'), 1, "1");
  EXPECT_EQ(parsePendingText(first), std::nullopt);
}

// The fields of a file's one line; and the file of that line.
std::vector<std::string> fieldsOf(const std::string& text) {
  std::vector<std::string> fields;
  std::string line = text.substr(text.find('\n') + 1);
  line.pop_back();
  for (std::size_t from = 0, tab;; from = tab + 1) {
    tab = line.find('\t', from);
    fields.push_back(line.substr(from, tab == std::string::npos ? tab : tab - from));
    if (tab == std::string::npos) return fields;
  }
}
std::string fileOf(const std::string& text, const std::vector<std::string>& fields) {
  std::string line;
  for (const std::string& f : fields) line += (line.empty() ? "" : "\t") + f;
  return text.substr(0, text.find('\n') + 1) + line + '\n';
}

// Lines written before exercises had band conditions (eight fields fewer)
// had none; lines written before they had a material (one field fewer
// again) are of groups. A name or a value of no known kind is refused.
TEST(PendingResults, OlderLinesReadAsGroupsWithoutConditions) {
  PendingResult words{"w1", test::exercise(12, 50, 3)};
  words.record.settings.material = MaterialKind::Words;
  words.record.settings.conditions.kind = ConditionsKind::Medium;
  words.record.settings.conditions.band.snrDb = 10;
  words.record.settings.conditions.band.fading = FadingSettings{8, 8};
  words.record.settings.conditions.band.handPercent = 10;
  const std::string text = pendingText({{words}, {}});
  std::vector<std::string> fields = fieldsOf(text);
  ASSERT_EQ(fields.size(), 29u) << text;
  EXPECT_EQ(std::vector<std::string>(fields.begin() + 19, fields.end()),
            (std::vector<std::string>{"words", "media", "10", "8", "8", "", "", "", "10", "."}));
  EXPECT_EQ(parsePendingText(fileOf(text, fields)), (PendingSet{{words}, {}}));

  PendingResult plain = words;
  plain.record.settings.conditions = {};
  fields.erase(fields.begin() + 20, fields.end() - 1);
  EXPECT_EQ(parsePendingText(fileOf(text, fields)), (PendingSet{{plain}, {}}));
  PendingResult groups = plain;
  groups.record.settings.material = MaterialKind::Groups;
  fields.erase(fields.begin() + 19);
  EXPECT_EQ(parsePendingText(fileOf(text, fields)), (PendingSet{{groups}, {}}));

  const std::pair<std::size_t, const char*> refused[] = {
      {19, "verbi"},   // a material of no known name
      {20, "ottima"},  // a choice of no known name
      {21, "dieci"},   // a value that is no number
      {23, ""},        // a fading depth without its period
      {26, "60"},      // a second station's speed alone
  };
  for (const auto& [field, value] : refused) {
    std::vector<std::string> broken = fieldsOf(text);
    broken[field] = value;
    EXPECT_EQ(parsePendingText(fileOf(text, broken)), std::nullopt) << field;
  }
}

// Anything but a whole file of this version is refused, not read in part.
TEST(PendingResults, ATextThatIsNotAWholePendingFileIsRefused) {
  const std::string good = pendingText({{{"a1", test::exercise(5, 50, 3)}}, {}});
  const std::string drill = pendingText({{}, {{"d1", {"2026", "K", {{'K', 'K', 300}}, ""}}}});
  const std::string cases[] = {
      "",
      good.substr(0, good.size() - 1),               // the last line cut short
      good.substr(0, good.size() / 2),               // half of it
      "tikora-allenamento risultati in attesa 3\n",  // a newer format
      good + "x\n",                                  // a line added
      good.substr(0, good.find('\t')) + "\t" + good.substr(good.find('\t')),  // a field more
      drill.substr(0, drill.rfind(':')) + ":x\t.\n",                          // a time that is none
      drill.substr(0, drill.find("\tK\t")) + "\tK\t\t.\n",                    // a field less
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
