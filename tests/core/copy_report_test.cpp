#include "copy_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace tikora {
namespace {

std::string firstLines(const std::string& text, int count) {
  std::size_t end = 0;
  for (int k = 0; k < count; ++k) end = text.find('\n', end) + 1;
  return text.substr(0, end);
}

// Every count agrees with its noun, and the groups missed or added whole
// are named as groups.
TEST(CopyReport, CountsAgreeInNumber) {
  struct {
    const char* sent;
    const char* copy;
    const char* lines;
  } const cases[] = {
      {"A", "B",
       "Errori: 100,0 % (1 su 1 carattere inviato: 1 sostituito, 0 mancanti, 0 in più)\n"
       "Gruppi perfetti: 0 su 1\n"},
      {"AB", "A",
       "Errori: 50,0 % (1 su 2 caratteri inviati: 0 sostituiti, 1 mancante, 0 in più)\n"
       "Gruppi perfetti: 0 su 1\n"},
      {"ABC", "XBCYZ",
       "Errori: 100,0 % (3 su 3 caratteri inviati: 1 sostituito, 0 mancanti, 2 in più)\n"
       "Gruppi perfetti: 0 su 1\n"},
      {"AB CD", "CD",
       "Errori: 50,0 % (2 su 4 caratteri inviati: 0 sostituiti, 2 mancanti, 0 in più)\n"
       "Gruppi perfetti: 1 su 2; 1 gruppo mancante\n"},
      {"AB", "AB C DE",
       "Errori: 150,0 % (3 su 2 caratteri inviati: 0 sostituiti, 0 mancanti, 3 in più)\n"
       "Gruppi perfetti: 1 su 1; 2 gruppi in più\n"},
      {"AB CD EF", "EF GH",
       "Errori: 100,0 % (6 su 6 caratteri inviati: 0 sostituiti, 4 mancanti, 2 in più)\n"
       "Gruppi perfetti: 1 su 3; 2 gruppi mancanti, 1 gruppo in più\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(firstLines(scoreReport(compareCopy(c.sent, c.copy).score), 2), c.lines)
        << c.sent << " / " << c.copy;
  }
}

TEST(CopyReport, TheWholeTextReport) {
  const CopyComparison cmp = compareCopy("ABCDE FGHIJ KLMNO", "abxde klmnoq zz");
  EXPECT_EQ(textReport(cmp),
            "Errori: 60,0 % (9 su 15 caratteri inviati: 1 sostituito, 5 mancanti, 3 in più)\n"
            "Gruppi perfetti: 0 su 3; 1 gruppo mancante, 1 gruppo in più\n"
            "Caratteri giusti: 9 su 15\n"
            "Confusioni più frequenti: (in più)→Q 1, C→X 1\n"
            "Errori per posizione nel gruppo (1-5): 1, 1, 2, 1, 1\n"
            "Errori per terzo dell'esercizio: 1, 5, 0\n"
            "\n"
            "Inviato e copiato (* sostituito, - mancante, + in più, _ nessun carattere):\n"
            "inviato  ABCDE FGHIJ KLMNO_ __\n"
            "copiato  ABXDE _____ KLMNOQ ZZ\n"
            "           *   -----      + ++\n");
  EXPECT_EQ(jsonReport(cmp.score),
            "{\"sent\": 15, \"correct\": 9, \"substituted\": 1, \"dropped\": 5, \"extra\": 3, "
            "\"cer\": 0.6, \"groups\": 3, \"perfect_groups\": 0, \"dropped_groups\": 1, "
            "\"extra_groups\": 1, \"confusions\": [{\"sent\": \"\", \"copied\": \"Q\", "
            "\"count\": 1}, {\"sent\": \"C\", \"copied\": \"X\", \"count\": 1}], "
            "\"by_position\": [1, 1, 2, 1, 1], \"by_third\": [1, 5, 0]}\n");
}

// A NUL or another control character is shown as a character: by its code
// in the text (a '?' would read as the question mark), escaped in JSON;
// only a missing character is empty.
TEST(CopyReport, ControlCharactersAreShown) {
  using namespace std::string_view_literals;
  const CopyComparison cmp = compareCopy("AB"sv, "\x01\0"sv);
  const std::string text = textReport(cmp);
  EXPECT_NE(text.find("Confusioni più frequenti: A→U+0001 1, B→U+0000 1\n"), std::string::npos)
      << text;
  EXPECT_NE(text.find("inviato  A     B     \ncopiato  U+0001U+0000\n"), std::string::npos) << text;
  const std::string json = jsonReport(cmp.score);
  EXPECT_NE(json.find(R"("confusions": [{"sent": "A", "copied": "\u0001", "count": 1}, )"
                      R"({"sent": "B", "copied": "\u0000", "count": 1}])"),
            std::string::npos)
      << json;
}

// Where a copy joins two sent groups the gap shows '_', and a character
// added between two groups stands on the side of the gap where the copy
// has it: the aligned lines show which group it spoils.
TEST(CopyReport, TheGapShowsWhereTheCopyHasNoBlank) {
  struct {
    const char* copy;
    const char* sent;
    const char* copied;
  } const cases[] = {
      {"AB CD", "AB CD", "AB CD"},    {"ABCD", "AB CD", "AB_CD"},
      {"ABXCD", "AB_ CD", "ABX_CD"},  {"ABX CD", "AB_ CD", "ABX CD"},
      {"AB XCD", "AB _CD", "AB XCD"}, {"AB X CD", "AB _ CD", "AB X CD"},
  };
  for (const auto& c : cases) {
    const std::vector<AlignedLine> lines = alignedLines(compareCopy("AB CD", c.copy));
    ASSERT_EQ(lines.size(), 1u);
    std::string sent, copied;
    for (const std::string& k : lines[0].sent) sent += k;
    for (const std::string& k : lines[0].copy) copied += k;
    EXPECT_EQ(sent, c.sent) << c.copy;
    EXPECT_EQ(copied, c.copied) << c.copy;
  }
}

// Characters that would hide, move the columns or turn the line around show
// by their code, each row the smallest copy with one: zero-width, combining,
// full-width, bidirectional, private-use; the columns stay aligned and
// JSON escapes them.
TEST(CopyReport, InvisibleAndWideCharactersShowByTheirCode) {
  const std::pair<std::u32string, const char*> cases[] = {
      {U"\u200B", "U+200B"},      {U"\u0301", "U+0301"},      {U"\uFF21", "U+FF21"},
      {U"\u202E", "U+202E"},      {U"\u200F", "U+200F"},      {U"\u2066", "U+2066"},
      {U"\u00AD", "U+00AD"},      {U"\u4E00", "U+4E00"},      {U"\uE000", "U+E000"},
      {U"\U0001F4FB", "U+1F4FB"}, {U"\U000E0001", "U+E0001"},
  };
  for (const auto& [character, code] : cases) {
    SCOPED_TRACE(code);
    EXPECT_EQ(shown(character[0]), code);
    const CopyComparison cmp = compareCopy("AB", "A" + toUtf8(character[0]) + "B");
    const std::vector<AlignedLine> lines = alignedLines(cmp);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].copy[1], code);
    const std::string text = textReport(cmp);
    const auto sent = text.find("inviato  "), copy = text.find("copiato  ");
    const std::string sentRow = text.substr(sent, text.find('\n', sent) - sent);
    const std::string copyRow = text.substr(copy, text.find('\n', copy) - copy);
    EXPECT_EQ(sentRow.size(), copyRow.size()) << copyRow;  // ASCII alone: one byte a column
    EXPECT_EQ(jsonReport(cmp.score).find(toUtf8(character[0])), std::string::npos);
  }
  // A letter of another script, an accented one and U+FFFD stay as they are.
  for (char32_t c : {U'é', U'Ж', U'\uFFFD'}) EXPECT_EQ(shown(c), toUtf8(c));
}

// Long exercises are cut into lines of about 60 columns between groups, and
// the columns of both texts and the marks stay aligned.
TEST(CopyReport, AlignedLinesBreakBetweenGroups) {
  std::string sent, copy;
  for (int g = 0; g < 30; ++g) {
    const std::string group = {'K', 'M', 'U', static_cast<char>('A' + g % 26), 'E'};
    sent += group + " ";
    copy += g == 12 ? "KMUXX " : g == 20 ? "" : group + " ";
  }
  const std::vector<AlignedLine> lines = alignedLines(compareCopy(sent, copy));
  // Eleven groups to a line: a line goes on while shorter than 60 columns.
  ASSERT_EQ(lines.size(), 3u);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const AlignedLine& line = lines[k];
    ASSERT_EQ(line.sent.size(), line.marks.size());
    ASSERT_EQ(line.copy.size(), line.marks.size());
    EXPECT_EQ(line.marks.size(), k < 2 ? 65u : 47u) << k;
    std::string sentText;
    for (const std::string& c : line.sent) sentText += c;
    EXPECT_EQ(sentText.front(), 'K');
    EXPECT_EQ(sentText.back(), 'E');
  }
  // A copy without blanks keeps its '_' at the end of a line.
  std::string joined;
  for (char c : sent)
    if (c != ' ') joined += c;
  const std::vector<AlignedLine> together = alignedLines(compareCopy(sent, joined));
  ASSERT_EQ(together.size(), 3u);
  EXPECT_EQ(together[0].copy.back(), "_");
  EXPECT_EQ(together[0].sent.back(), " ");
  // The 13th group is the second of the second line, the 21st its tenth.
  EXPECT_EQ(lines[1].marks.find("**"), 6u + 3);
  EXPECT_EQ(lines[1].marks.find("-----"), 9u * 6);
  EXPECT_EQ(std::count(lines[1].marks.begin(), lines[1].marks.end(), ' '), 65 - 7);
}

}  // namespace
}  // namespace tikora
